#include "qt/icons.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser is declared globally.
static void initProvendleResources() {
    Q_INIT_RESOURCE(provendle);
}

namespace pv::qt {

void loadResources() {
    static const bool loaded = (initProvendleResources(), true);
    (void)loaded;
}

QString picturePath(const std::string& picture) {
    loadResources();
    return QStringLiteral(":/icons/") + QString::fromStdString(picture) + QStringLiteral(".svg");
}

QIcon pictureIcon(const std::string& picture) {
    return QIcon(picturePath(picture));
}

}  // namespace pv::qt
