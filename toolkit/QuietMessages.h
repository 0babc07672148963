#pragma once
// Command-line programs say only what they mean to say on stderr. Qt's own diagnostics (a missing
// runtime folder, a paint device that would not start) are dropped; their failures reach the user
// through the program's own messages. QT_LOGGING_RULES in the environment brings them back.
void InstallQuietMessageHandler();
