#pragma once
// The program's language choice: System (the desktop's), English, Deutsch, Français. It is kept
// in the settings and takes effect at the next start, which the user is told.
class QMenu;
class QWidget;

QMenu* MakeLanguageMenu(QWidget* Parent);
