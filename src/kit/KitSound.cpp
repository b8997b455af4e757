#include "kit/KitSound.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#ifdef GLIMMERSET_HAVE_CANBERRA
#include <canberra.h>
#endif

namespace {

enum SoundId : uint32_t { BeepSoundId = 1, ResourceSoundId = 2 };

// Everything the sounds keep for the run. The sound service goes first at the
// end, so no sound still playing reads a file that is already removed.
struct SoundState {
    QTemporaryDir folder;
    QHash<QString, QString> files;
#ifdef GLIMMERSET_HAVE_CANBERRA
    ca_context* context = nullptr;
    bool contextTried = false;

    ca_context* service()
    {
        if (!contextTried) {
            contextTried = true;
            if (ca_context_create(&context) != CA_SUCCESS) {
                context = nullptr;
            } else {
                ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Glimmerset", nullptr);
                if (ca_context_open(context) != CA_SUCCESS) {
                    ca_context_destroy(context);
                    context = nullptr;
                }
            }
        }
        return context;
    }

    ~SoundState()
    {
        if (context)
            ca_context_destroy(context);
    }
#endif
};

SoundState& sounds()
{
    static SoundState state;
    return state;
}

bool validSoundName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// The desktop's sound events standing for the beep codes.
const char* BeepEventId(int code)
{
    switch (code) {
    case 0: return "bell";
    case 1: return "dialog-information";
    case 2: return "dialog-warning";
    case 3: return "dialog-error";
    case 4: return "dialog-question";
    default: return "bell-window-system";
    }
}

}  // namespace

void SystemBeep(int code)
{
    bool played = false;
#ifdef GLIMMERSET_HAVE_CANBERRA
    if (ca_context* service = sounds().service())
        played = ca_context_play(service, BeepSoundId, CA_PROP_EVENT_ID, BeepEventId(code), nullptr) == CA_SUCCESS;
#endif
    if (!played && code == 0)
        QApplication::beep();
}

QString ResourceSoundFile(const QString& name)
{
    if (!validSoundName(name))
        return {};
    SoundState& state = sounds();
    if (const auto known = state.files.constFind(name); known != state.files.constEnd())
        return *known;

    QFile resource(QStringLiteral(":/sounds/%1.wav").arg(name));
    if (!resource.open(QIODevice::ReadOnly) || !state.folder.isValid())
        return {};
    // Named by number, never by the caller's text, so the name cannot reach
    // outside the folder.
    const QString path = state.folder.filePath(QStringLiteral("sound-%1.wav").arg(state.files.size()));
    QFile copy(path);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(resource.readAll()) != resource.size())
        return {};
    copy.close();
    state.files.insert(name, path);
    return path;
}

bool PlayResourceSound(const QString& name)
{
    if (!validSoundName(name) || !QFile::exists(QStringLiteral(":/sounds/%1.wav").arg(name)))
        return false;
#ifdef GLIMMERSET_HAVE_CANBERRA
    ca_context* service = sounds().service();
    if (!service)
        return false;
    const QString path = ResourceSoundFile(name);
    if (path.isEmpty())
        return false;
    const QByteArray file = QFile::encodeName(path);
    return ca_context_play(service, ResourceSoundId, CA_PROP_MEDIA_FILENAME, file.constData(),
                           CA_PROP_CANBERRA_CACHE_CONTROL, "never", nullptr) == CA_SUCCESS;
#else
    return false;
#endif
}
