// SPDX-License-Identifier: MIT
// The interface's languages: the translation files are complete and keep
// every placeholder, the program picks the language as the user's
// desktop, the command line and the settings say, and an English game
// speaks English.
#include "fakes.h"
#include "form_test.h"
#include "forms/form1.h"
#include "forms/form1_design.h"
#include "forms/help_windows.h"
#include "forms/language.h"
#include "platform/app_setup.h"

#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <set>

using namespace kirofen;
using namespace kirofen::testing;

namespace {

// One entry of a translation file: the context it sits under, the source text, its translation and
// the translation element's type attribute, which stays empty when the attribute is absent.
struct Message {
    QString context, source, translation, type;
};

// Streams through a Qt Linguist .ts file and returns one Message per translation element; if the
// file cannot be opened or the XML is broken, the reason goes into error and whatever was read so
// far is returned, possibly nothing.
std::vector<Message> readTs(const QString &path, QString *error)
{
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        // Only start tags matter; text, end tags and everything else are passed over.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Each name element replaces the current context, so every message after it carries that
        // context until the next name element.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // A new message starts from an empty record, so a source from the previous entry
            // cannot leak into this one.
            m = Message{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute is taken before readElementText, which moves the reader on to the
            // element's end.
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            m.translation = xml.readElementText();
            // The entry is stored when its translation is read, so a source element must come
            // before the translation within each message.
            messages.push_back(m);
        }
    }
    // QXmlStreamReader reports atEnd once an error stops reading, so a parse error ends the loop
    // and is reported here.
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// Collects every percent sign followed by one digit as a multiset, so both which markers appear
// and how often count, in any order: "%1 of %1" gives {%1, %1}, which does not equal the {%1} of
// "%1 only".
std::multiset<QString> placeholders(const QString &text)
{
    // Static, so the pattern is built once for all calls.
    static const QRegularExpression mark(QStringLiteral("%\\d"));
    std::multiset<QString> found;
    for (auto it = mark.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

} // namespace

class TestTranslations : public FormTest {
    Q_OBJECT
protected:
    // Puts Japanese back after each test, so a test that switched to English does not leave later
    // tests speaking it.
    void tearDown() override { installInterfaceLanguage(QStringLiteral("ja")); }

private slots:

    // Every entry translated, none left over from texts the program no
    // longer has, the placeholders kept, and the leading spaces that place
    // a menu's captions too.
    void translationFilesAreComplete()
    {
        // The macro is one string of paths separated by semicolons, and every file in it is
        // checked.
        for (const QString &path : QStringLiteral(KIROFEN_TS_FILES).split(QLatin1Char(';'))) {
            QString error;
            const std::vector<Message> messages = readTs(path, &error);
            QVERIFY2(error.isEmpty(), qPrintable(path + QStringLiteral(": ") + error));
            QVERIFY2(!messages.empty(), qPrintable(path));
            for (const Message &m : messages) {
                const QString what = m.context + QStringLiteral(": ") + m.source.left(40);
                // Linguist marks untranslated entries unfinished and entries whose source has gone
                // vanished or obsolete; any type attribute at all fails here.
                QVERIFY2(m.type.isEmpty(), qPrintable(m.type + QStringLiteral(" ") + what));
                // A translation made only of whitespace counts as missing.
                QVERIFY2(!m.translation.trimmed().isEmpty(), qPrintable(what));
                QVERIFY2(placeholders(m.source) == placeholders(m.translation), qPrintable(what));
                const auto lead = [](const QString &s) {
                    int n = 0;
                    while (n < s.size() && s[n].isSpace())
                        ++n;
                    return n;
                };
                // Only sources that open with a plain space are checked; the translation may open
                // with any whitespace, and the count need not match.
                if (m.source.startsWith(QLatin1Char(' ')))
                    QVERIFY2(lead(m.translation) > 0, qPrintable(what));
            }
        }
    }

    // Columns: the language asked for by argument, the value already in the settings, the
    // desktop's languages in order of preference, the expected choice and what the settings hold
    // afterwards.
    void languageChosen_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("rememberedAfter");
        const QStringList english{"en-US", "en-Latn-US", "en"};
        const QStringList japanese{"ja-JP", "ja-Jpan-JP", "ja"};
        QTest::newRow("English desktop") << QString() << QString() << english << "en" << QString();
        QTest::newRow("Japanese desktop") << QString() << QString() << japanese << "ja" << QString();
        QTest::newRow("C locale") << QString() << QString() << QStringList{"C"} << "ja" << QString();
        QTest::newRow("German desktop") << QString() << QString() << QStringList{"de-DE", "de"} << "ja" << QString();
        QTest::newRow("German, then English") << QString() << QString() << QStringList{"de", "en-GB", "en"} << "en"
                                              << QString();
        QTest::newRow("asked for English") << "en" << QString() << japanese << "en" << "en";
        QTest::newRow("asked for Japanese") << "ja" << "en" << english << "ja" << "ja";
        QTest::newRow("remembered English") << QString() << "en" << QStringList{"C"} << "en" << "en";
        QTest::newRow("remembered Japanese") << QString() << "ja" << english << "ja" << "ja";
        // An unknown remembered value is ignored in favour of the desktop but left in the settings
        // unchanged.
        QTest::newRow("remembered nonsense") << QString() << "xx" << english << "en" << "xx";
    }
    void languageChosen()
    {
        QFETCH(QString, requested);
        QFETCH(QString, remembered);
        QFETCH(QStringList, desktop);
        QFETCH(QString, chosen);
        QFETCH(QString, rememberedAfter);
        // Each row gets its own empty settings file in a temporary directory, so no row sees what
        // another stored, nor the user's real settings.
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        if (!remembered.isEmpty())
            settings.setValue(QStringLiteral("interface/language"), remembered);
        QCOMPARE(chooseInterfaceLanguage(requested, &settings, desktop), chosen);
        // An empty expected string means the key was never written, as when only the desktop
        // decided.
        QCOMPARE(settings.value(QStringLiteral("interface/language")).toString(), rememberedAfter);
    }

    // In English the game's window, its board, its help and the windows
    // it opens speak English; back in Japanese, the source texts return.
    void anEnglishGame()
    {
        QVERIFY(installInterfaceLanguage(QStringLiteral("en")));
        Form1 &form = fx_.adopt(std::make_unique<Form1>());
        form.Form_Load();
        QCOMPARE(form.item(ctl::Frame1).caption(), QStringLiteral("Count"));
        // Trimmed because menu captions carry the leading spaces the completeness test insists on.
        QCOMPARE(form.item(ctl::mnu_Form1, 3).caption().trimmed(), QStringLiteral("Quit"));
        QCOMPARE(form.helpMenu()->title(), QStringLiteral("Help"));
        QVERIFY(form.Caption().endsWith(QStringLiteral(" - Form1    ")));
        form.item(ctl::optN, 0).setValue(1);
        QTest::mouseClick(form.item(ctl::cmdStart).widget(), Qt::LeftButton);
        // While paused the button offers Resume; the next click turns the pause off and brings
        // back Pause.
        QTest::mouseClick(form.item(ctl::cmdPause).widget(), Qt::LeftButton);
        QCOMPARE(form.item(ctl::cmdPause).caption(), QStringLiteral("Resume"));
        QTest::mouseClick(form.item(ctl::cmdPause).widget(), Qt::LeftButton);
        QCOMPARE(form.item(ctl::cmdPause).caption(), QStringLiteral("Pause"));
        // Looks through every drawing operation on the board for a text that starts with the
        // English instruction.
        bool boardText = false;
        for (const SurfaceOp &op : form.surface().ops())
            boardText |= op.kind == SurfaceOp::Text && op.text.startsWith(QStringLiteral("Click the square"));
        QVERIFY(boardText);
        // After these eleven clicks on lblA(1) the test expects the Start button to read Play
        // Again.
        for (int i = 0; i < 11; ++i)
            form.lblA_Click(1);
        QCOMPARE(form.item(ctl::cmdStart).caption(), QStringLiteral("Play Again"));
        QVERIFY(HowToPlayWindow::text().contains(QStringLiteral("How to Play")));
        QVERIFY(AboutWindow::text().contains(QStringLiteral("MIT licence")));

        // A form made after switching back must show the Japanese source texts.
        QVERIFY(installInterfaceLanguage(QStringLiteral("ja")));
        Form1 &japanese = fx_.adopt(std::make_unique<Form1>());
        QCOMPARE(japanese.item(ctl::Frame1).caption(), QStringLiteral("個数"));
        QCOMPARE(japanese.helpMenu()->title(), QStringLiteral("ヘルプ"));
    }

};

// QTEST_MAIN supplies main, creating the application object and running the private slots in
// order.
QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
