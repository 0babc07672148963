// dampolog: the examiner's desktop program. A data file named on the command line (the file
// manager's "Open with") is opened once the window is up.
#include "DampologApplication.h"
#include "Exceptions.h"
#include "Forms.h"

#include <QTimer>
#include <memory>

int main(int argc, char** argv)
{
  TDampologApplication app(argc, argv);
  std::unique_ptr<TDampologForms> forms;
  try {
    forms = std::make_unique<TDampologForms>();
  } catch (const Exception& E) {
    ShowTopLevelException(E.Message());
    return 1;
  } catch (const std::exception& E) {
    ShowTopLevelException(QString::fromLocal8Bit(E.what()));
    return 1;
  }
  forms->Main.show();

  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) {
    const QString path = arguments.at(1);
    QTimer::singleShot(0, &forms->Main, [&forms, path] { forms->Main.OpenDataFile(path); });
  }
  const int result = app.exec();
  forms.reset();
  return result;
}
