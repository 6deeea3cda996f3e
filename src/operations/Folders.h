#pragma once

#include <QString>

namespace binding {

/// On every platform, which QDir::fromNativeSeparators does not promise.
inline QString withForwardSlashes(QString folder) { return folder.replace('\\', '/'); }

/// Tells an exporter its folder, unless it is there already.
template <class Exporter>
void moveExportTo(Exporter &exporter, const QString &folder)
{
    if (const QString directory = withForwardSlashes(folder); directory != exporter.directory())
        exporter.setDirectory(directory);
}

} // namespace binding
