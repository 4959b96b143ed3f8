// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between the core's 8-bit texts and Qt's strings, made only at
// the window edge.
#pragma once

#include <QFile>
#include <QString>
#include <string>

namespace quarvel::ui {

// Captions are Windows-1252 bytes; every one the program has lies in the
// range where that code page and Latin-1 agree.
inline QString Caption(const std::string& bytes) { return QString::fromLatin1(bytes.data(), qsizetype(bytes.size())); }

// File paths as the file system spells them.
inline QString PathText(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }
inline std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Messages may quote page bytes; show them as the local 8-bit text.
inline QString MessageText(const std::string& bytes) {
  return QString::fromLocal8Bit(bytes.data(), qsizetype(bytes.size()));
}

}  // namespace quarvel::ui
