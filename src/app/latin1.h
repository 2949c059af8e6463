#pragma once

#include <QString>
#include <string>

namespace zelk {

// The rules keep texts as 8-bit bytes; on screen they are Latin-1, and a
// character Latin-1 cannot hold becomes "?".
inline std::string toBytes(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return {bytes.constData(), static_cast<size_t>(bytes.size())};
}

inline QString fromBytes(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace zelk
