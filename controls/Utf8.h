// Texts cross the window layer as UTF-8 byte strings; Qt holds them as QString.
#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace controls {

inline QString Qs(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string Ss(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace controls
