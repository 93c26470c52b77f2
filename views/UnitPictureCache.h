#pragma once

#include "data/VHImageFolders.h"

#include <QHash>
#include <QPixmap>
#include <QString>
#include <string>

// Unit pictures by their card's picture file name, found in the folder the picture preference chooses.
// Qt decodes them once and keeps them in its pixmap cache, keyed by the full path and the size asked
// for. A file that exists but cannot be decoded draws nothing and is reported once for the whole run.
class UnitPictureCache {
public:
    // A new preference takes effect at the next paint.
    void setImageFolders(const VHImageFolders& folders);

    // The picture scaled to fit size with its aspect kept; a null pixmap when there is none.
    QPixmap picture(const std::string& fileName, const QSize& size);
    // The full path the picture is looked for at; empty when there are no pictures.
    QString pathOf(const std::string& fileName);

private:
    VHImageFolders imageFolders;
    QHash<QString, QString> paths;
};
