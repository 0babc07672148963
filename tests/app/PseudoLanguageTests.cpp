// Every text a person reads passes through translation. The pseudo-language marks each translated
// text ⟦so⟧: under it, no window, wizard page, report or command-line message may show a word
// outside the marks, apart from the data's own values and Qt's own texts.
#include "Aboutform.h"
#include "ArchiveSettingsDialog.h"
#include "BuildTree.h"
#include "CompareForm.h"
#include "DownloadWizardForm.h"
#include "Exportform.h"
#include "HistoryForm.h"
#include "MainFormFixture.h"
#include "PrintedReport.h"
#include "Printform.h"
#include "Translations.h"
#include "TrendForm.h"
#include "WheelZoomForm.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLegendMarker>
#include <QMenu>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QValueAxis>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// The words of Text that no translation marked, after the data's own values are taken out.
QStringList UnmarkedWords(QString Text, const QStringList& Data)
{
  if (Qt::mightBeRichText(Text))
    Text = QTextDocumentFragment::fromHtml(Text).toPlainText();
  // Innermost first: a marked text may hold another marked text as its placeholder's value.
  static const QRegularExpression marked(u"\u27e6[^\u27e6\u27e7]*\u27e7"_s);
  for (qsizetype before = -1; before != Text.size();) {
    before = Text.size();
    Text.remove(marked);
  }
  for (const QString& value : Data)
    Text.remove(value);
  // Addresses, paths and file names are data too, and an option's name is the command's syntax.
  static const QRegularExpression path(
      uR"((?:\bhttps?://|/|\b\w+\.(?:dpr|pdf|png|html|xlsx|txt)\b|(?<!\w)--\w)\S*)"_s);
  Text.remove(path);
  // The program's and the maker's names are never translated, nor is each language's own name;
  // a unit symbol is no word.
  static const QStringList names{u"Dampolog"_s, u"Ardelo"_s,        u"Velkor"_s, u"English"_s,
                                 u"Deutsch"_s,  u"Fran\u00e7ais"_s, u"Hz"_s,     u"ms"_s};
  static const QRegularExpression word(u"\\p{L}{2,}"_s);
  QStringList words;
  for (auto it = word.globalMatch(Text); it.hasNext();) {
    const QString found = it.next().captured();
    if (!names.contains(found))
      words << found;
  }
  return words;
}

// Collects the texts of a window that a person sees or a screen reader says, each with where it
// was found, and keeps those with words outside the marks.
class TUnmarkedTexts {
public:
  explicit TUnmarkedTexts(QStringList Data) : FData(std::move(Data)) {}

  void Walk(QWidget* Root)
  {
    QList<QWidget*> widgets = Root->findChildren<QWidget*>();
    widgets.prepend(Root);
    for (QWidget* widget : widgets)
      if (!InsideQtsOwn(widget))
        Widget(widget);
  }
  void Add(const QString& Where, const QString& Text)
  {
    const QStringList words = UnmarkedWords(Text, FData);
    if (!words.isEmpty())
      FFound << QStringLiteral("%1: %2 in \"%3\"").arg(Where, words.join(u' '), Text.left(100));
  }
  QString Found() const { return FFound.join(u'\n'); }

private:
  // The calendar of a date field and the lists inside Qt's controls are Qt's own.
  static bool InsideQtsOwn(const QWidget* Widget)
  {
    for (const QWidget* w = Widget; w; w = w->parentWidget())
      if (qobject_cast<const QCalendarWidget*>(w))
        return true;
    return false;
  }
  static QString Name(const QObject* Object)
  {
    return Object->objectName() + u':' + QString::fromLatin1(Object->metaObject()->className());
  }
  static bool QtsOwnButton(QAbstractButton* Button)
  {
    const auto* box = qobject_cast<QDialogButtonBox*>(Button->parentWidget());
    return box && box->standardButton(Button) != QDialogButtonBox::NoButton;
  }

  void Widget(QWidget* W)
  {
    const QString where = Name(W);
    if (W->isWindow())
      Add(where + u" title"_s, W->windowTitle());
    Add(where + u" tool tip"_s, W->toolTip());
    Add(where + u" status tip"_s, W->statusTip());
    Add(where + u" accessible name"_s, W->accessibleName());
    Add(where + u" accessible description"_s, W->accessibleDescription());
    if (auto* label = qobject_cast<QLabel*>(W))
      Add(where, label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(W); button && !QtsOwnButton(button))
      Add(where, button->text());
    if (auto* group = qobject_cast<QGroupBox*>(W))
      Add(where, group->title());
    if (auto* edit = qobject_cast<QLineEdit*>(W))
      Add(where + u" placeholder"_s, edit->placeholderText());
    if (auto* combo = qobject_cast<QComboBox*>(W))
      for (int i = 0; i < combo->count(); ++i)
        Add(where + u" entry"_s, combo->itemText(i));
    if (auto* tabs = qobject_cast<QTabWidget*>(W))
      for (int i = 0; i < tabs->count(); ++i)
        Add(where + u" tab"_s, tabs->tabText(i));
    if (auto* browser = qobject_cast<QTextBrowser*>(W))
      Add(where, browser->toPlainText());
    if (auto* view = qobject_cast<QAbstractItemView*>(W))
      Items(where, view);
    if (auto* chart = qobject_cast<QChartView*>(W))
      Chart(where, chart->chart());
    for (QAction* action : W->actions())
      Action(where, action);
  }
  void Items(const QString& Where, QAbstractItemView* View)
  {
    const QAbstractItemModel* model = View->model();
    if (!model)
      return;
    for (int column = 0; column < model->columnCount(); ++column) {
      Add(Where + u" header"_s, model->headerData(column, Qt::Horizontal).toString());
      Add(Where + u" header tip"_s,
          model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString());
      for (int row = 0; row < model->rowCount(); ++row)
        Add(Where + u" item"_s, model->index(row, column).data().toString());
    }
  }
  void Chart(const QString& Where, QChart* Chart)
  {
    Add(Where + u" chart title"_s, Chart->title());
    for (QAbstractAxis* axis : Chart->axes())
      Add(Where + u" axis title"_s, axis->titleText());
    for (QLegendMarker* marker : Chart->legend()->markers())
      Add(Where + u" legend"_s, marker->label());
  }
  void Action(const QString& Where, QAction* Action)
  {
    if (Action->isSeparator())
      return;
    Add(Where + u" action"_s, Action->text());
    if (Action->toolTip() != QString(Action->text()).remove(u'&'))
      Add(Where + u" action tip"_s, Action->toolTip());
    if (QMenu* menu = Action->menu())
      for (QAction* entry : menu->actions())
        this->Action(Where + u" menu"_s, entry);
  }

  QStringList FData;
  QStringList FFound;
};

// A language in place for one test; the translations and the locale before it come back.
class TInstalledLanguage {
public:
  explicit TInstalledLanguage(const QString& Code) : FLocale(QLocale())
  {
    EXPECT_EQ(InstallTranslations(Code), Code);
  }
  ~TInstalledLanguage()
  {
    qDeleteAll(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
    QLocale::setDefault(FLocale);
  }
  TInstalledLanguage(const TInstalledLanguage&) = delete;
  TInstalledLanguage& operator=(const TInstalledLanguage&) = delete;

private:
  QLocale FLocale;
};

// The texts a window cuts: a label or a button narrower than its text, a wrapped label shorter
// than its lines, and the window itself when it cannot be made to fit a 1366x768 screen.
QStringList CutTexts(QWidget* Window)
{
  QStringList cut;
  const QSize screen(1366, 768 - 40); // less the title bar and a panel
  const QSize smallest = Window->minimumSizeHint().expandedTo(Window->minimumSize());
  if (smallest.width() > screen.width() || smallest.height() > screen.height())
    cut << QStringLiteral("%1 needs %2x%3")
               .arg(Window->objectName())
               .arg(smallest.width())
               .arg(smallest.height());
  Window->resize(Window->size().boundedTo(screen));
  QApplication::processEvents();
  for (QWidget* widget : Window->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(Window))
      continue;
    const auto* label = qobject_cast<QLabel*>(widget);
    const auto* button = qobject_cast<QAbstractButton*>(widget);
    if ((!label || label->text().isEmpty() || !label->pixmap().isNull()) &&
        (!button || button->text().isEmpty()))
      continue;
    const bool wraps = label && label->wordWrap();
    // A push button's own hint keeps margins the style can do without; its text and icon must fit
    // inside its frame.
    const auto* push = qobject_cast<const QPushButton*>(widget);
    const int needed =
        push ? push->fontMetrics().horizontalAdvance(QString(push->text()).remove(u'&')) + 2 +
                   (push->icon().isNull() ? 0 : push->iconSize().width() + 4)
             : widget->sizeHint().width();
    const bool whole = wraps ? widget->height() >= widget->heightForWidth(widget->width())
                             : widget->width() >= needed;
    if (!whole)
      cut << QStringLiteral("%1 \"%2\" is %3x%4 for %5x%6")
                 .arg(widget->objectName(), label ? label->text() : button->text())
                 .arg(widget->width())
                 .arg(widget->height())
                 .arg(needed)
                 .arg(wraps ? widget->heightForWidth(widget->width())
                            : widget->sizeHint().height());
  }
  return cut;
}

// Saves the window alone as Name.png in the folder DAMPOLOG_SCREENSHOT_DIR names, for a look.
void Grab(QWidget& Window, const QString& Name)
{
  const QString dir = qEnvironmentVariable("DAMPOLOG_SCREENSHOT_DIR");
  if (!dir.isEmpty())
    Window.grab().save(dir + u'/' + Name + u".png"_s);
}

class TPseudoLanguage : public TInstalledLanguage {
public:
  TPseudoLanguage() : TInstalledLanguage(u"pseudo"_s) {}
};

class PseudoLanguageTest : public MainFormTest {
protected:
  void SetUp() override
  {
    Pseudo = std::make_unique<TPseudoLanguage>();
    MainFormTest::SetUp();
  }
  void TearDown() override
  {
    MainFormTest::TearDown();
    Pseudo.reset();
  }
  // The data set's own texts, the names of its file and of the settings' folder, and
  // PostgreSQL's own words for its encryption modes, which no translation touches.
  QStringList Data() const
  {
    return {u"Jo Smith"_s,        u"Ann Lee"_s,   u"EX-7"_s,
            u"ABC 123"_s,         u"SN-4711"_s,   u"2.1b"_s,
            Temp.Path(QString()), u"garage"_s,    u"Ardelo Suspension Meter"_s,
            u"verify-full"_s,     u"verify-ca"_s, u"require"_s};
  }

  std::unique_ptr<TPseudoLanguage> Pseudo;
};

TEST_F(PseudoLanguageTest, TheWalkFindsAnUnmarkedText)
{
  TUnmarkedTexts found(Data());
  QLabel label(u"\u27e6Customer: %1\u27e7 Test"_s.arg(u"Jo Smith"_s));
  label.setObjectName(u"stray"_s);
  found.Walk(&label);
  EXPECT_EQ(found.Found(), u"stray:QLabel: Test in \"\u27e6Customer: Jo Smith\u27e7 Test\""_s);
  EXPECT_EQ(UnmarkedWords(u"\u27e6Test #%1 of \u27e6Front Left\u27e7\u27e7 17 garage.dpr"_s, {}),
            QStringList());
}

TEST_F(PseudoLanguageTest, EveryWindowShowsOnlyTranslatedTexts)
{
  TUnmarkedTexts found(Data());
  found.Walk(Main.get()); // as it starts, before any data
  OpenThroughButton(WriteFile(u"garage.dpr"_s));
  found.Walk(Main.get());

  const TDAMPRTEST& data = Main->DataSet();
  TAbout about(Main.get());
  found.Walk(&about);
  TArchiveSettings settings(Main.get());
  found.Walk(&settings);
  THistory history([](const TDAMPRTEST&) { return true; }, Main.get());
  found.Walk(&history);
  TDAMPRTEST before = data, after = data;
  before.Tests = {data.Tests[0]};
  after.Tests = {data.Tests[1]};
  TCompare compare(before, after, Main.get());
  found.Walk(&compare);
  TTrend trend(data.Tests[0].VehicleRegistration, VehicleTrend(data), Main.get());
  found.Walk(&trend);
  TWheelZoom zoom(data, data.Tests[0], 0, Main.get());
  found.Walk(&zoom);
  TDAMPRTEST target;
  TDownloadWizard wizard(target, Main.get()); // every page, shown or not
  found.Walk(&wizard);
  TPrint print(data, Main.get());
  found.Walk(&print);
  EXPECT_EQ(found.Found().toStdString(), "");
}

// What a user meets when a file does not open or save: the messages, their titles and the file
// dialogs' titles and filters.
TEST_F(PseudoLanguageTest, MessagesAndFileDialogsShowOnlyTranslatedTexts)
{
  const QString good = WriteFile(u"good.dpr"_s);
  Temp.WriteFile(u"foreign.dpr"_s, "Hello\tworld\r\n");
  QByteArray text = Temp.ReadFile(u"good.dpr"_s);
  Temp.WriteFile(u"broken.dpr"_s, text.left(text.indexOf("Wheels Count")));
  Temp.WriteFile(u"notinteger.dpr"_s, text.replace("Wheels Count\t4", "Wheels Count\tx"));
  for (const char* name : {"missing.dpr", "foreign.dpr", "broken.dpr", "notinteger.dpr"})
    OpenThroughButton(Temp.Path(QString::fromLatin1(name)));
  OpenThroughButton(good);
  Dialogs.SavePaths = {Temp.Path(u"gone/again.dpr"_s)};
  Main->findChild<QPushButton*>(u"bbSaveAs"_s)->click();
  Dialogs.SavePaths = {Temp.Path(u"gone/export.xlsx"_s)};
  Main->findChild<QPushButton*>(u"bbExport"_s)->click();

  TUnmarkedTexts found(Data() << u"good"_s << u"again"_s << u"export"_s);
  ASSERT_GE(Dialogs.Shown.size(), 5);
  for (const TShownMessage& shown : Dialogs.Shown) {
    found.Add(u"message"_s, shown.Text);
    found.Add(u"message title"_s, shown.Caption);
  }
  ASSERT_GE(Dialogs.OpenDialogs.size() + Dialogs.SaveDialogs.size(), 7);
  for (const auto* dialogs : {&Dialogs.OpenDialogs, &Dialogs.SaveDialogs})
    for (const TFileDialogOptions& options : *dialogs) {
      found.Add(u"file dialog title"_s, options.Title);
      // A filter is one translated text ("name (pattern)|pattern|..."); turned into the dialog's
      // form its closing mark goes with the last pattern, so it counts when it opens with a mark.
      if (!options.Filter.startsWith(u'\u27e6'))
        found.Add(u"file dialog filter"_s, options.Filter);
    }
  EXPECT_EQ(found.Found().toStdString(), "");
}

TEST_F(PseudoLanguageTest, ReportsShowOnlyTranslatedTexts)
{
  const TDAMPRTEST data = MakeDataSet();
  TUnmarkedTexts found(Data());
  // The HTML report, as its form shows it.
  TExport form(data, [] { return 0; });
  form.SetReportBase(Temp.Path(u"report"_s));
  form.DisplayReport();
  found.Walk(&form);

  // The printed report, read back from its PDF as a viewer would.
  const QString pdf = Temp.Path(u"report.pdf"_s);
  {
    QPdfWriter writer(pdf);
    QString error;
    ASSERT_TRUE(TPrintedReport(data).Print(writer, PrintRange(1, 2, 2), error))
        << error.toStdString();
  }
  QProcess text;
  text.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
  ASSERT_TRUE(text.waitForFinished(60000));
  const QStringList lines = QString::fromUtf8(text.readAllStandardOutput()).split(u'\n');
  EXPECT_GT(lines.size(), 20);
  for (const QString& line : lines)
    found.Add(u"printed report"_s, line);
  EXPECT_EQ(found.Found().toStdString(), "");
}

// The command line's messages and its help, with the desktop's language set to the pseudo-one.
TEST_F(PseudoLanguageTest, CommandLineMessagesAndHelpAreTranslated)
{
  // The system's own error texts ("No such file or directory") come from the C library.
  QStringList system = Data() << u"dampolog-cli"_s;
  for (int error = 1; error < 134; ++error)
    system << QString::fromLocal8Bit(std::strerror(error));
  TUnmarkedTexts found(system);
  const QString missing = Temp.Path(u"missing.dpr"_s);
  const QList<QStringList> runs{
      {u"--help"_s},
      {u"bogus"_s},
      {u"info"_s, missing},
      {u"info"_s},
      {u"info"_s, u"--help"_s},
      {u"convert"_s, u"--help"_s},
      {u"export"_s, u"--help"_s},
      {u"report"_s, u"--help"_s},
      {u"report"_s, u"--pdf"_s, Temp.Path(u"out.pdf"_s), missing},
      {u"download"_s, u"--help"_s},
      {u"download"_s, u"--port"_s, missing, u"--all"_s, u"--out"_s, Temp.Path(u"o.dpr"_s)},
      {u"archive"_s, u"--help"_s},
      {u"archive"_s, u"list"_s, u"--archive"_s, u"nowhere:x"_s},
      {u"radio"_s, u"--help"_s},
      {u"radio"_s, u"info"_s, u"--dongle"_s, missing},
  };
  for (const QStringList& arguments : runs) {
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LANGUAGE"_s, u"pseudo"_s);
    cli.setProcessEnvironment(environment);
    cli.start(DAMPOLOG_CLI, arguments);
    ASSERT_TRUE(cli.waitForFinished(120000)) << arguments.join(u' ').toStdString();
    // A usage line is the command's syntax: its names and options stay as they are. A
    // paragraph is one text over several lines, so the output is read whole.
    QStringList lines;
    for (const QString& line :
         QString::fromUtf8(cli.readAllStandardOutput() + '\n' + cli.readAllStandardError())
             .split(u'\n'))
      if (!line.trimmed().startsWith(u"dampolog-cli "))
        lines << line;
    found.Add(arguments.join(u' '), lines.join(u'\n'));
  }
  EXPECT_EQ(found.Found().toStdString(), "");
}

// German runs about a third longer than English: in each language every window fits the screen
// and shows its texts whole.
TEST_F(PseudoLanguageTest, EveryWindowFitsAndShowsItsTextsWholeInEachLanguage)
{
  Pseudo.reset();
  const QString file = WriteFile(u"garage.dpr"_s);
  for (const QString& language : {u"en"_s, u"de"_s, u"fr"_s}) {
    SCOPED_TRACE(language.toStdString());
    TInstalledLanguage installed(language);
    QStringList cut;
    TMain main;
    main.show();
    cut << CutTexts(&main);
    Dialogs.OpenPaths << file;
    main.findChild<QPushButton*>(u"bbOpen"_s)->click();
    cut << CutTexts(&main);
    const TDAMPRTEST& data = main.DataSet();
    TDAMPRTEST before = data, after = data;
    before.Tests = {data.Tests[0]};
    after.Tests = {data.Tests[1]};
    TDAMPRTEST target;
    const std::vector<std::unique_ptr<QWidget>> windows = [&] {
      std::vector<std::unique_ptr<QWidget>> made;
      made.push_back(std::make_unique<TAbout>(&main));
      made.push_back(std::make_unique<TArchiveSettings>(&main));
      made.push_back(std::make_unique<THistory>([](const TDAMPRTEST&) { return true; }, &main));
      made.push_back(std::make_unique<TCompare>(before, after, &main));
      made.push_back(
          std::make_unique<TTrend>(data.Tests[0].VehicleRegistration, VehicleTrend(data), &main));
      made.push_back(std::make_unique<TWheelZoom>(data, data.Tests[0], 0, &main));
      made.push_back(std::make_unique<TDownloadWizard>(target, &main));
      made.push_back(std::make_unique<TPrint>(data, &main));
      return made;
    }();
    for (const auto& window : windows) {
      window->show();
      cut << CutTexts(window.get());
      Grab(*window, language + u'-' + QString::fromLatin1(window->metaObject()->className()));
      window->hide();
    }
    Grab(main, language + u"-TMain"_s);
    main.DataSet().Saved = true;
    EXPECT_EQ(cut.join(u'\n').toStdString(), "");
  }
}

} // namespace
