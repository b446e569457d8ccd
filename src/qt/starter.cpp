/*
 * Reads the starter catalogue from the program's built-in resources and plants it in a data
 * folder.
 */
#include "qt/starter.h"

#include <QDir>
#include <QFile>

#include "app/data_folder.h"
#include "app/starter_catalogue.h"
#include "platform/files.h"
#include "qt/icons.h"
#include "qt/text_codec.h"

namespace pv::qt {

QString starterCatalogueText() {
    loadResources();
    QFile f(QStringLiteral(":/starter/catalogue.txt"));
    // A resource that cannot be opened gives empty text, which the planting step receives like any
    // other.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

bool plantStarterCatalogueIn(const QString& dataFolder) {
    const std::string folder = dataFolderOf(fromQString(QDir::toNativeSeparators(dataFolder)));
    bool planted = false;
    const auto failure = fileFailure(
        [&] { planted = plantStarterCatalogue(folder, fromQString(starterCatalogueText())); });
    // A reported failure gives false even if planted was already set.
    return planted && !failure;
}

}  // namespace pv::qt
