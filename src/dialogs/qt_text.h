#pragma once
// The windows' edge between Qt's Unicode and the code page 1250 bytes of caves,
// collections and recordings, and between Qt paths and the file layer's paths.

#include <QFile>
#include <QString>

#include <string>
#include <string_view>

#include "cave/cp1250.h"

namespace zovuz {

// A UTF-8 text of the source (a window's texts, an edition's words) as a widget shows it.
inline QString fromUtf8(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
// A missing text (nullptr) is empty.
inline QString fromUtf8(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Code page 1250 bytes as a widget shows them.
inline QString fromCp1250(const std::string& bytes)
{
    return QString::fromStdString(cp1250ToUtf8(bytes));
}

// What a widget holds, as the files store it ("?" for what code page 1250 cannot hold).
inline std::string toCp1250(const QString& text)
{
    return utf8ToCp1250(text.toStdString());
}

// A Qt path in the file system's own encoding, for the file layer.
inline std::string localPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace zovuz
