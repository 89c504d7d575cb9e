// The language of the windows: chosen from the system's languages, English translated
// whole, the translations up to date with the texts of the sources, and a window in English.
#include <QAbstractButton>
#include <QFile>
#include <QHeaderView>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "ui/dialogs.hpp"
#include "ui/frm_collection.hpp"
#include "ui/window_language.hpp"

using namespace quindral::ui;
using quindral::words::Language;

namespace {

// A message of a .ts file: its translation's forms (one, or one per count form) and its state.
struct TsMessage {
  QStringList forms;
  QString type;  // "unfinished", "obsolete", "vanished", or empty when finished
};

// The messages of a .ts file by their source text, or an empty map when it cannot be read.
QMap<QString, TsMessage> ReadTs(const QString& path) {
  QFile file(path);
  QMap<QString, TsMessage> messages;
  if (!file.open(QIODevice::ReadOnly)) return messages;
  QXmlStreamReader xml(&file);
  QString source;
  while (!xml.atEnd() && !xml.hasError()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"source") source = xml.readElementText();
    if (xml.name() != u"translation") continue;
    TsMessage& message = messages[source];
    message.type = xml.attributes().value(QStringLiteral("type")).toString();
    QString text;
    while (!xml.hasError() && !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"translation")) {
      if (xml.isCharacters()) text += xml.text();
      if (xml.isStartElement() && xml.name() == u"numerusform") message.forms << xml.readElementText();
    }
    if (message.forms.isEmpty()) message.forms << text;
  }
  return xml.hasError() ? QMap<QString, TsMessage>() : messages;
}

QString Translations(const char* name) {
  return QStringLiteral(QUINDRAL_SOURCE_DIR "/src/ui/translations/") + QString::fromLatin1(name);
}

// The placeholders of a text, in order of their numbers ("%1", "%Ln").
QStringList Placeholders(const QString& text) {
  QStringList found;
  for (const auto& match : QRegularExpression(QStringLiteral("%L?[n1-9]")).globalMatch(text)) found << match.captured();
  found.sort();
  return found;
}

}  // namespace

class WindowLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void theFirstEnglishOrPortugueseLanguageDecides_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<bool>("english");
    QTest::newRow("English") << QStringList{"en-US", "en"} << true;
    QTest::newRow("English of another region") << QStringList{"en-GB"} << true;
    QTest::newRow("Portuguese") << QStringList{"pt-BR"} << false;
    QTest::newRow("another language, then English") << QStringList{"de-DE", "en-US"} << true;
    QTest::newRow("Portuguese before English") << QStringList{"pt-PT", "en"} << false;
    QTest::newRow("only other languages") << QStringList{"de-DE", "fr"} << false;
    QTest::newRow("the C locale") << QStringList{"C"} << false;
    QTest::newRow("none") << QStringList{} << false;
  }
  void theFirstEnglishOrPortugueseLanguageDecides() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(bool, english);
    const WindowLanguage chosen = WindowLanguageOf(uiLanguages);
    QCOMPARE(chosen.language, english ? Language::English : Language::Portuguese);
    QCOMPARE(chosen.locale, english ? QLocale(uiLanguages.value(uiLanguages.indexOf(QRegularExpression("en.*"))))
                                    : QLocale(QLocale::Portuguese, QLocale::Brazil));
  }

  // Each text finished, with the placeholders of its source, and a key for Alt where the source has one.
  void theEnglishTranslationIsComplete() {
    const QMap<QString, TsMessage> english = ReadTs(Translations("quindral_en.ts"));
    QVERIFY(!english.isEmpty());
    for (auto message = english.cbegin(); message != english.cend(); ++message) {
      const QString& source = message.key();
      QVERIFY2(message->type.isEmpty(), qPrintable(source + " is " + message->type));
      for (const QString& form : message->forms) {
        QVERIFY2(!form.isEmpty(), qPrintable(source));
        QCOMPARE(Placeholders(form), Placeholders(source));
        QCOMPARE(form.count(QLatin1Char('&')), source.count(QLatin1Char('&')));
      }
      QCOMPARE(message->forms.size(), source.contains(QStringLiteral("%Ln")) ? 2 : 1);
    }
    const QMap<QString, TsMessage> portuguese = ReadTs(Translations("quindral_pt.ts"));
    QVERIFY(!portuguese.isEmpty());
    for (auto message = portuguese.cbegin(); message != portuguese.cend(); ++message) {
      QVERIFY2(message->type.isEmpty() && message->forms.size() == 2, qPrintable(message.key()));
    }
  }

  // lupdate over the sources finds exactly the texts of quindral_en.ts, and those with a count in quindral_pt.ts.
  void theTranslationsHoldEveryTextOfTheSources() {
    if (QStringLiteral(QUINDRAL_LUPDATE).isEmpty()) QSKIP("no lupdate on this machine");
    const QTemporaryDir scratch;
    const QString fresh = scratch.filePath(QStringLiteral("fresh.ts"));
    QProcess lupdate;
    lupdate.start(
        QStringLiteral(QUINDRAL_LUPDATE),
        {QStringLiteral("-silent"), QStringLiteral(QUINDRAL_SOURCE_DIR "/src/ui"), QStringLiteral("-ts"), fresh});
    QVERIFY(lupdate.waitForFinished(-1));
    QCOMPARE(lupdate.exitCode(), 0);
    const QStringList texts = ReadTs(fresh).keys();
    QVERIFY(!texts.isEmpty());
    QCOMPARE(ReadTs(Translations("quindral_en.ts")).keys(), texts);
    QStringList counted;
    for (const QString& text : texts) {
      if (text.contains(QStringLiteral("%Ln"))) counted << text;
    }
    QCOMPARE(ReadTs(Translations("quindral_pt.ts")).keys(), counted);
  }

  // Under an English system the windows, their counts and Qt's own buttons speak English.
  void aWindowIsEnglishUnderAnEnglishSystem() {
    QVERIFY(InstallTranslations(WindowLanguageOf({"en-US"})));
    using Outcome = CharacterResult::Outcome;
    const FrmCollection dialog("coll", {{"coll/alpha", Outcome::Converted, 4, 4358, 0, {}, {}}});
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tblResultados"));
    QVERIFY(table);
    QStringList headers;
    for (int column = 0; column < table->columnCount(); ++column) {
      headers << table->horizontalHeaderItem(column)->text();
    }
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Results of the collection"));
    QCOMPARE(headers, (QStringList{"Character", "Outcome", "Files", "Lines changed", "Lines kept as they were", "Check",
                                   "Failure"}));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Converted"));
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("4,358"));
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Total (1 character)"));

    const auto box = BuildMessageBox(nullptr, YesNoQuestion(QStringLiteral("?")));
    box->setDetailedText(QStringLiteral("details"));
    QStringList captions;
    for (QAbstractButton* button : box->buttons()) captions << button->text();
    captions.sort();
    QCOMPARE(captions, (QStringList{"No", "Show Details...", "Yes"}));
  }
};

QTEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
