#pragma once
// Data files are written in UTF-8; files from the Windows generation of this program are 8-bit
// Windows-1252. Each line is decoded on its own, so a file mixing both still reads.
#include <QString>
#include <string_view>

bool IsValidUtf8(std::string_view Bytes);
QString DecodeWindows1252(std::string_view Bytes);
// UTF-8 when the bytes are valid UTF-8, Windows-1252 otherwise.
QString DecodeFileText(std::string_view Bytes);
