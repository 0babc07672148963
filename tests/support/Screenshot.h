#pragma once
// Saves what the screen shows as Name.png in the folder DAMPOLOG_SCREENSHOT_DIR names, for a look
// at a window under a real X server (QT_QPA_PLATFORM=xcb under xvfb-run); does nothing otherwise.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

inline void Screenshot(QWidget& Window, const char* Name)
{
  const QString dir = qEnvironmentVariable("DAMPOLOG_SCREENSHOT_DIR");
  if (dir.isEmpty() || !QTest::qWaitForWindowExposed(&Window))
    return;
  Window.repaint();
  QCoreApplication::processEvents();
  QGuiApplication::primaryScreen()->grabWindow(0).save(dir + '/' + Name + ".png");
}
