#pragma once
// The application object: an exception that reaches the event loop is shown in the standard
// exception box instead of ending the program.
#include <QApplication>
#include <functional>

class TDampologApplication : public QApplication {
  Q_OBJECT
public:
  TDampologApplication(int& Argc, char** Argv);
  bool notify(QObject* Receiver, QEvent* Event) override;
};

// Shows Message in the standard exception box over the active window.
void ShowTopLevelException(const QString& Message);
// Runs Deliver; an exception it throws is shown in the standard exception box and gives false.
bool CallShowingExceptions(const std::function<bool()>& Deliver);
// Makes the exceptions that workers hand to the user-interface thread appear in the same box.
void InstallExceptionDisplay();
