#pragma once
// The application object: an exception that reaches the event loop is shown in the standard
// exception box instead of ending the program.
#include <QApplication>

class TDampologApplication : public QApplication {
  Q_OBJECT
public:
  TDampologApplication(int& Argc, char** Argv);
  bool notify(QObject* Receiver, QEvent* Event) override;
};

// Shows Message in the standard exception box over the active window.
void ShowTopLevelException(const QString& Message);
