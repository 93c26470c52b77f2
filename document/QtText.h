#pragma once

#include "model/VHText.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>

// The one way between the library's strings and Qt's. The library keeps text as UTF-8; a file name is
// the bytes the file system knows the file by, which Qt's file name encoding gives and takes back.

inline QString fromModelText(const std::string& text)
{
    return QString::fromStdString(text);
}

inline std::string toModelText(const QString& text)
{
    return text.toStdString();
}

inline QString fromModelPath(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

inline std::string toModelPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// What a message quotes of a text the player typed or pasted, or that came from outside: its start and
// "…" (Excerpt). Only a bounded start is converted, enough for Excerpt to see that more follows: the
// text may be a paste of any size.
inline QString excerpt(const QString& text)
{
    constexpr qsizetype enoughCodeUnits = 2 * qsizetype(kExcerptCharacters) + 2;
    return fromModelText(Excerpt(toModelText(text.left(enoughCodeUnits))));
}
