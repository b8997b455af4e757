#include "kit/KitSound.h"

#include <QApplication>
#include <QFile>
#include <QHash>

#include <type_traits>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#ifdef GLIMMERSET_HAVE_CANBERRA
#include <canberra.h>
#endif

namespace {

enum SoundId : uint32_t { BeepSoundId = 1, ResourceSoundId = 2 };

// A stored sound held in memory as a file without a name in any folder: the
// sound service reads it through the descriptor's path, and it vanishes with
// the program however the program ends.
struct MemorySound {
    int descriptor = -1;
    QString path;
};

MemorySound soundInMemory(const QString& name, const QByteArray& bytes)
{
    MemorySound sound;
    sound.descriptor = ::memfd_create(QStringLiteral("glimmerset-%1.wav").arg(name).toUtf8().constData(), MFD_CLOEXEC);
    if (sound.descriptor < 0)
        return {};
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(sound.descriptor, bytes.constData() + done, size_t(bytes.size() - done));
        if (written <= 0) {
            ::close(sound.descriptor);
            return {};
        }
        done += written;
    }
    sound.path = QStringLiteral("/proc/self/fd/%1").arg(sound.descriptor);
    return sound;
}

// Everything the sounds keep for the run. The sound service goes first at the
// end, so no sound still playing reads a file that is already closed.
struct SoundState {
    QHash<QString, MemorySound> files;
    ~SoundState()
    {
        closeService();
        for (const MemorySound& sound : std::as_const(files))
            ::close(sound.descriptor);
    }
#ifdef GLIMMERSET_HAVE_CANBERRA
    // The sound service's library is loaded at the first sound, not at
    // start-up: most runs play no sound at all, and the library brings five
    // more with it that every start would otherwise load.
    struct Canberra {
        void* library = nullptr;
        decltype(&ca_context_create) create = nullptr;
        decltype(&ca_context_change_props) changeProps = nullptr;
        decltype(&ca_context_open) open = nullptr;
        decltype(&ca_context_play) play = nullptr;
        decltype(&ca_context_destroy) destroy = nullptr;
    } canberra;
    ca_context* context = nullptr;
    bool contextTried = false;

    bool loadCanberra()
    {
        canberra.library = ::dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!canberra.library)
            return false;
        const auto find = [this](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(canberra.library, name));
            return function != nullptr;
        };
        return find(canberra.create, "ca_context_create") && find(canberra.changeProps, "ca_context_change_props")
               && find(canberra.open, "ca_context_open") && find(canberra.play, "ca_context_play")
               && find(canberra.destroy, "ca_context_destroy");
    }

    ca_context* service()
    {
        if (!contextTried) {
            contextTried = true;
            if (loadCanberra() && canberra.create(&context) == CA_SUCCESS) {
                canberra.changeProps(context, CA_PROP_APPLICATION_NAME, "Glimmerset", nullptr);
                if (canberra.open(context) != CA_SUCCESS) {
                    canberra.destroy(context);
                    context = nullptr;
                }
            } else {
                context = nullptr;
            }
        }
        return context;
    }

    int play(uint32_t id, const char* key, const char* value, const char* key2 = nullptr, const char* value2 = nullptr)
    {
        return canberra.play(context, id, key, value, key2, value2, nullptr);
    }

    // The library stays loaded to the end: the sound service may still be
    // finishing a sound on its own threads.
    void closeService()
    {
        if (context)
            canberra.destroy(context);
        context = nullptr;
    }
#else
    void closeService() {}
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
    if (SoundState& state = sounds(); state.service())
        played = state.play(BeepSoundId, CA_PROP_EVENT_ID, BeepEventId(code)) == CA_SUCCESS;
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
        return known->path;

    QFile resource(QStringLiteral(":/sounds/%1.wav").arg(name));
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    const MemorySound sound = soundInMemory(name, resource.readAll());
    if (sound.path.isEmpty())
        return {};
    state.files.insert(name, sound);
    return sound.path;
}

bool PlayResourceSound(const QString& name)
{
    if (!validSoundName(name) || !QFile::exists(QStringLiteral(":/sounds/%1.wav").arg(name)))
        return false;
#ifdef GLIMMERSET_HAVE_CANBERRA
    SoundState& state = sounds();
    if (!state.service())
        return false;
    const QString path = ResourceSoundFile(name);
    if (path.isEmpty())
        return false;
    const QByteArray file = QFile::encodeName(path);
    return state.play(ResourceSoundId, CA_PROP_MEDIA_FILENAME, file.constData(), CA_PROP_CANBERRA_CACHE_CONTROL,
                      "never") == CA_SUCCESS;
#else
    return false;
#endif
}
