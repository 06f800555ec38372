#pragma once
// A temporary folder removed by the bytes of its names: QTemporaryDir goes
// through QString and cannot delete a file whose name is no valid UTF-8, so a
// test that writes such names makes its folder with this instead.
#include <QByteArray>
#include <QString>

namespace xvktest {

// Removes the tree at `pfad` with unlink/rmdir on the raw names, without
// following symbolic links; a folder without write permission is opened up
// first. True when nothing is left.
bool baumEntfernen(const QByteArray& pfad);

class RohOrdner {
public:
    // A new folder "xvk-roh-XXXXXX" in the temporary folder.
    RohOrdner();
    ~RohOrdner();
    RohOrdner(const RohOrdner&) = delete;
    RohOrdner& operator=(const RohOrdner&) = delete;

    bool isValid() const { return !pfad_.isEmpty(); }
    QString path() const;
    QString filePath(const QString& name) const;
    // The folder's own path as the system knows it.
    const QByteArray& nativePath() const { return pfad_; }

private:
    QByteArray pfad_;
};

} // namespace xvktest
