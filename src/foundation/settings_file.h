#pragma once
// INI profile file with Windows profile semantics, stored in Windows-1254.
#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

namespace navirko {

// A write the system refused; the message names the file.
class SettingsFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Sections are "[name]" lines, settings "key=value" lines. Section and key
// names match without case, around blanks; values lose leading and trailing
// blanks (space, tab) and are otherwise taken as they stand, with no escaping
// or quoting. The first matching section and key win; other lines (comments,
// blank lines, lines without '=') are kept as they are.
class SettingsFile {
public:
    // Reads path. A missing or unreadable file reads as empty.
    explicit SettingsFile(const QString &path);

    const QString &path() const { return m_path; }

    // The value of key in section, or nothing when either is missing.
    std::optional<QString> value(const QString &section, const QString &key) const;

    QString readString(const QString &section, const QString &key, const QString &defaultValue) const
    {
        return value(section, key).value_or(defaultValue);
    }

    // Replaces the value in place, or inserts the key after the section's
    // last non-blank line, or appends the section at the end of the file (created
    // when missing), then writes the file at once. Every other line keeps its
    // bytes and place. Throws SettingsFileError naming the file when section,
    // key or value hold a line break or NUL (or the key an '=', the section a
    // ']'), when an existing file could not be read, or when the file cannot
    // be written.
    void writeString(const QString &section, const QString &key, const QString &value);

private:
    struct Line {
        QByteArray text; // without its line end
        QByteArray end;  // "\r\n", "\n" or empty for a last line without one
    };

    std::optional<size_t> findSection(const QString &section) const;
    std::optional<size_t> findKey(size_t sectionLine, const QString &key) const;
    size_t sectionEnd(size_t sectionLine) const;
    void save() const;
    [[noreturn]] void fail(const QString &problem) const;

    QString m_path;
    std::vector<Line> m_lines;
    QByteArray m_newLineEnd = "\r\n";
    bool m_unreadable = false;
};

} // namespace navirko
