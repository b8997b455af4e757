#pragma once
// A real, small file system for tests of full disks: a tmpfs of a given size
// mounted on a folder of its own, unmounted again when the object goes.
// Mounting needs the administrator's rights; where they are missing the
// object says why, and the test skips.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/statvfs.h>

class SmallDisk {
public:
    explicit SmallDisk(int kibibytes)
    {
        if (!m_parent.isValid()) {
            m_whyNot = QStringLiteral("no temporary folder for the mount point");
            return;
        }
        m_path = m_parent.filePath(QStringLiteral("disk"));
        QDir().mkpath(m_path);
        const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k,mode=0777";
        if (::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0)
            m_whyNot = QStringLiteral("cannot mount a small tmpfs (%1); run the tests as root to check full disks")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
        else
            m_mounted = true;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString whyNot() const { return m_whyNot; }
    QString path() const { return m_path; }
    QString filePath(const QString& name) const { return QDir(m_path).filePath(name); }

    qint64 freeBytes() const
    {
        struct statvfs info {};
        if (::statvfs(QFile::encodeName(m_path).constData(), &info) != 0)
            return -1;
        return qint64(info.f_bavail) * qint64(info.f_frsize);
    }

    // Fills the disk with a file of the given name until `left` bytes are free.
    bool fillLeaving(qint64 left, const QString& name = QStringLiteral("filler"))
    {
        QFile filler(filePath(name));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        const qint64 more = freeBytes() - left;
        if (more > 0 && filler.write(QByteArray(more, 'x')) != more)
            return false;
        filler.close();
        return freeBytes() == left;
    }

private:
    QTemporaryDir m_parent;
    QString m_path;
    QString m_whyNot;
    bool m_mounted = false;
};
