/*
 * Maps a picture file name to its path through the image folders, memoised until the folders
 * change. It then serves pixmaps from QPixmapCache in two layers: the decoded full picture keyed
 * by path, and each scaled copy keyed by path and size. The disk is read only when both layers
 * miss.
 */
#include "views/UnitPictureCache.h"

#include "document/QtText.h"

#include <QFileInfo>
#include <QPixmapCache>
#include <QSet>
#include <QtDebug>

void UnitPictureCache::setImageFolders(const VHImageFolders& folders)
{
    imageFolders = folders;
    // Paths worked out from the old folders would point at the old place.
    paths.clear();
}

QString UnitPictureCache::pathOf(const std::string& fileName)
{
    const QString name = fromModelText(fileName);
    const auto found = paths.constFind(name);
    if (found != paths.constEnd())
        return *found;
    const QString path = fromModelPath(imageFolders.UnitPicturePath(fileName));
    paths.insert(name, path);
    return path;
}

QPixmap UnitPictureCache::picture(const std::string& fileName, const QSize& size)
{
    const QString path = pathOf(fileName);
    if (path.isEmpty())
        return {};
    // A 64×48 request gives the path followed by "#64x48", so each size is cached apart from the
    // full picture under the bare path.
    const QString scaledKey = path + QStringLiteral("#%1x%2").arg(size.width()).arg(size.height());
    QPixmap scaled;
    if (QPixmapCache::find(scaledKey, &scaled))
        return scaled;
    // Reported once per path for the whole run, never once per paint.
    static QSet<QString> undecodable;
    // The set is static, so it is shared by every cache and survives setImageFolders.
    if (undecodable.contains(path))
        return {};
    QPixmap full;
    if (!QPixmapCache::find(path, &full)) {
        // A missing file is looked for again at the next paint.
        if (!QFileInfo::exists(path))
            return {};
        if (!full.load(path)) {
            undecodable.insert(path);
            qWarning().noquote() << "Cannot decode the picture" << path;
            return {};
        }
        QPixmapCache::insert(path, full);
    }
    scaled = full.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmapCache::insert(scaledKey, scaled);
    return scaled;
}
