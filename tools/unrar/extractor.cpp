// The entry loop: libarchive decodes, the header walk supplies the stored
// CRC-32, checked here for stored entries only (libarchive checks that of
// compressed ones as it decodes them, not that of stored ones), and every
// entry's name is checked before anything is written.
#include "extractor.h"

#include "output_file.h"
#include "path_text.h"
#include "rar_headers.h"
#include "safe_path.h"
#include "target_folder.h"

#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>

#include <memory>
#include <optional>
#include <system_error>

namespace unrar {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReadBlock = 1024 * 1024;

std::string libarchiveError(archive *a)
{
    const char *text = archive_error_string(a);
    return text ? text : "bilinmeyen hata";
}

std::string entryName(archive_entry *entry)
{
    if (const char *utf8 = archive_entry_pathname_utf8(entry))
        return utf8;
    const char *name = archive_entry_pathname(entry);
    return name ? name : "";
}

struct DataCheck {
    bool crcWanted = false;
    std::uint64_t size = 0;
    uLong crc = crc32(0L, Z_NULL, 0);
};

class Run {
public:
    Run(Mode mode, fs::path archivePath, fs::path target, Console &console)
        : m_mode(mode), m_archivePath(std::move(archivePath)), m_target(std::move(target)), m_folder(m_target),
          m_console(console)
    {
    }

    void run();

private:
    bool prepare();
    // Returns false when the archive cannot be read any further.
    bool handleEntry(archive_entry *entry, const RarFileHeader &header);
    bool handleFile(archive_entry *entry, const RarFileHeader &header, const std::string &name,
                    const PathParts *parts);
    // Reads the entry's data into `out` (when given); false on a read error.
    bool readData(const std::string &name, OutputFile *out, DataCheck &check);

    Mode m_mode;
    fs::path m_archivePath;
    fs::path m_target;
    TargetFolder m_folder;
    Console &m_console;
    RarHeaders m_headers;
    std::unique_ptr<archive, decltype(&archive_read_free)> m_archive{archive_read_new(), archive_read_free};
    bool m_fatalRead = false;
};

bool Run::prepare()
{
    const auto headers = readRarHeaders(m_archivePath);
    if (!headers) {
        m_console.fatal("RAR arşivi açılamadı: " + pathText(m_archivePath));
        return false;
    }
    m_headers = *headers;
    if (m_headers.headersEncrypted) {
        m_console.fatal("arşiv başlıkları şifreli, parola desteklenmiyor");
        return false;
    }
    if (m_headers.multiVolume) {
        m_console.fatal("çok parçalı arşivler desteklenmiyor");
        return false;
    }
    if (m_mode == Mode::Extract) {
        std::error_code ec;
        fs::create_directories(m_target, ec);
        if (ec || !fs::is_directory(m_target)) {
            m_console.fatal("hedef klasör oluşturulamadı: " + pathText(m_target));
            return false;
        }
    }
    archive *a = m_archive.get();
    archive_read_support_format_rar(a);
    archive_read_support_format_rar5(a);
#ifdef _WIN32
    const int opened = archive_read_open_filename_w(a, m_archivePath.c_str(), kReadBlock);
#else
    const int opened = archive_read_open_filename(a, m_archivePath.c_str(), kReadBlock);
#endif
    if (opened != ARCHIVE_OK) {
        m_console.fatal("arşiv açılamadı: " + libarchiveError(a));
        return false;
    }
    return true;
}

void Run::run()
{
    m_console.line(std::string(m_mode == Mode::Test ? "Arşiv test ediliyor: " : "Arşiv açılıyor: ") +
                   pathText(m_archivePath));
    if (!prepare())
        return;
    archive *a = m_archive.get();
    for (std::size_t index = 0;; ++index) {
        archive_entry *entry = nullptr;
        const int status = archive_read_next_header(a, &entry);
        if (status == ARCHIVE_EOF)
            return;
        if (status < ARCHIVE_WARN) {
            m_console.fatal("arşiv okunamadı: " + libarchiveError(a));
            return;
        }
        if (index >= m_headers.files.size()) {
            m_console.fatal("arşiv başlıkları çözümlenemedi");
            return;
        }
        if (!handleEntry(entry, m_headers.files[index]))
            return;
    }
}

bool Run::handleEntry(archive_entry *entry, const RarFileHeader &header)
{
    const std::string name = entryName(entry);
    const auto type = archive_entry_filetype(entry);
    const bool isLink = type == AE_IFLNK || archive_entry_hardlink(entry) != nullptr;
    if (type == AE_IFREG && !isLink &&
        (header.isDirectory || (archive_entry_size_is_set(entry) &&
                                std::uint64_t(archive_entry_size(entry)) != header.unpackedSize))) {
        m_console.fatal("arşiv başlıkları çözümlenemedi: " + name);
        return false;
    }
    if (header.encrypted || archive_entry_is_data_encrypted(entry)) {
        m_console.entryError(name, "şifreli, parola desteklenmiyor");
        return true;
    }
    if (header.split) {
        m_console.entryError(name, "başka bir cilde bölünmüş, desteklenmiyor");
        return true;
    }
    if (isLink) {  // module archives have no use for links: nothing is written for them
        m_console.entryError(name, "bağlantı girdisi, desteklenmiyor");
        return true;
    }
    // Test refuses what extraction would refuse, so a tested archive extracts.
    std::optional<PathParts> parts = safeEntryParts(name);
    if (!parts) {
        m_console.entryError(name, "hedef klasörün dışına yazmaya çalışıyor, reddedildi");
        return true;
    }
    if (m_mode == Mode::Test)
        parts.reset();
    if (type == AE_IFDIR) {
        if (m_mode == Mode::Extract) {
            std::string error;
            if (!m_folder.makeFolders(*parts, parts->size(), error)) {
                m_console.entryError(name, error);
                return true;
            }
            m_console.entry("Klasör", name, "Oluşturuldu");
        }
        return true;
    }
    if (type != AE_IFREG) {
        m_console.entryError(name, "desteklenmeyen girdi türü");
        return true;
    }
    return handleFile(entry, header, name, parts ? &*parts : nullptr);
}

bool Run::handleFile(archive_entry *entry, const RarFileHeader &header, const std::string &name,
                     const PathParts *parts)
{
    std::unique_ptr<OutputFile> out;
    if (parts) {
        std::string error;
        if (!m_folder.makeFolders(*parts, parts->size() - 1, error)) {
            m_console.entryError(name, error);
            return true;
        }
        out = std::make_unique<OutputFile>(m_folder.placeOf(*parts), error);
        if (!out->isOpen()) {
            m_console.entryError(name, error);
            return true;
        }
    }
    DataCheck check;
    check.crcWanted = header.stored && header.crc32;
    if (!readData(name, out.get(), check))
        return !m_fatalRead;
    if (check.size != header.unpackedSize) {
        m_console.entryError(name, "veri boyu başlıktakinden farklı, dosya bozuk");
        return true;
    }
    if (check.crcWanted && *header.crc32 != check.crc) {
        m_console.entryError(name, "CRC hatası, dosya bozuk");
        return true;
    }
    if (!out) {
        m_console.entry("Test ediliyor", name, "Sağlam");
        return true;
    }
    std::string error;
    if (!out->commit(archive_entry_perm(entry), archive_entry_mtime(entry), error)) {
        m_console.entryError(name, error);
        return true;
    }
    m_console.entry("Çıkartılıyor", name, "Yazıldı");
    return true;
}

bool Run::readData(const std::string &name, OutputFile *out, DataCheck &check)
{
    archive *a = m_archive.get();
    for (;;) {
        const void *block = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        const int status = archive_read_data_block(a, &block, &size, &offset);
        if (status == ARCHIVE_EOF)
            return true;
        if (status < ARCHIVE_WARN) {
            m_fatalRead = status == ARCHIVE_FATAL;
            m_console.entryError(name, "veri okunamadı (" + libarchiveError(a) + ")");
            return false;
        }
        if (std::uint64_t(offset) != check.size) {
            m_console.entryError(name, "beklenmeyen veri düzeni");
            return false;
        }
        const auto *bytes = static_cast<const Bytef *>(block);
        for (size_t done = 0; check.crcWanted && done < size;) {
            const auto chunk = static_cast<uInt>(std::min<size_t>(size - done, 1u << 30));
            check.crc = crc32(check.crc, bytes + done, chunk);
            done += chunk;
        }
        check.size += size;
        if (out && !out->write(block, size)) {
            m_console.entryError(name, "dosyaya yazılamadı (disk dolu olabilir)");
            return false;
        }
    }
}

} // namespace

void runArchive(Mode mode, const fs::path &archive, const fs::path &target, Console &console)
{
    Run(mode, archive, target, console).run();
}

} // namespace unrar
