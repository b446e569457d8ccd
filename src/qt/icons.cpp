#include "qt/icons.h"

namespace pv::qt {

QString picturePath(const std::string& picture) {
    return QStringLiteral(":/icons/") + QString::fromStdString(picture) + QStringLiteral(".svg");
}

QIcon pictureIcon(const std::string& picture) { return QIcon(picturePath(picture)); }

}  // namespace pv::qt
