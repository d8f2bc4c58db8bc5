// The report's error count: which lines tell of a failure, and error boxes.
#include "schemaupdate/update_report.h"
#include "support/fake_prompter.h"

#include <gtest/gtest.h>

namespace navirko::test {

TEST(UpdateReportTest, CountsFailureLinesAndErrorBoxesOnly)
{
    const char *const failures[] = {
        "Hata:Invalid object name 'X'.",
        "Hata : Incorrect syntax near 'GO'.",
        "Hata :Invalid object name 'MODEL'.",
        "Hata Tav.sip:Could not find stored procedure 'X'.",
        "Hata İkinci El Plaka Index:The CREATE UNIQUE INDEX statement terminated.",
        "Hata PDKS Yeni:Cannot insert explicit value for identity column.",
        "Hata:Depolar Silinirken Hata Oluştu.\rX",
        "Serverdan Alan Ekleyin !!! Table Adı:STOK. Alan Adı:X. Tipi:INT",
        "Serverdan Alan Boyutunu Değiştirin !!! Table Adı:STOK Alan Adı:X Boyutu:25",
        "PERSONEL CİHAZDAN TAKİP :X",
        "PEROKUG Oluşturulamadı:X",
        "PEROKUC SİLİNMELİ:X",
        "PEROKUCM SİLİNMELİ:X",
        "Depolar Oluşturulurken Hata Oluştu.X",
        "CONSTRAINT [PK_STKAYMAL] PRIMARY KEY CLUSTERED oluşturulamadı.",
        "CONSTRAINT [IX_ARAMAPER] unique index oluşturulamadı.",
        "Tüm Navirko programlarının kapalı olduğundan emin olunuz.\rHata : X",
    };
    const char *const notices[] = {
        "Mevcut VT. Versiyonu:50",
        "Yeni VT.Versiyonu:50",
        "Tablo Mevcut Değil !!! Table Adı:AKUCTRL. Alan Adı:X. Tipi:INT",
        "Lütfen Navirko Senkronizasyondan Model Bilgilerini Güncelleyiniz.",
        "FIRMA2024 Adlı Database Güncellendi.",
        "FIRMA2024_log dosyasını temizleme işlemi tamamlandı.",
        "hata: lower case is not ours",
    };
    FakePrompter prompter;
    UpdateReport report(prompter);
    for (const char *line : notices)
        report.line(QString::fromUtf8(line));
    EXPECT_EQ(report.errorCount(), 0);
    for (const char *line : failures) {
        EXPECT_TRUE(IsErrorLine(QString::fromUtf8(line))) << line;
        report.line(QString::fromUtf8(line));
    }
    EXPECT_EQ(report.errorCount(), int(std::size(failures)));

    report.errorBox(QStringLiteral("DİKKAT ÖNEMLİ HATA OLUŞTU!. LÜTFEN DESTEK HATTINI ARAYINIZ!."));
    EXPECT_EQ(report.errorCount(), int(std::size(failures)) + 1);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].kind, Prompter::Kind::Error);
    EXPECT_EQ(prompter.reportLines.size(), qsizetype(std::size(notices) + std::size(failures)));
}

} // namespace navirko::test
