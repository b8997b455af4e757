#pragma once
// Pictures drawn on a thread of their own while the first windows are built,
// taken on the windows' thread when they are first needed. Draw only into
// images there: the toolkit's pixmaps and windows belong to its main thread.

#include <QImage>
#include <QSize>

#include <future>
#include <optional>

class QSvgRenderer;

// The picture drawn into a transparent image of `size`, as the toolkit's
// picture reader draws an icon; on any thread. Transparent when the picture
// did not read.
QImage DrawSvgImage(QSvgRenderer& renderer, QSize size);

template <typename Drawings>
class DrawnAhead {
public:
    using Draw = Drawings (*)();

    // Starts drawing on a thread of its own; later calls do nothing.
    void start(Draw draw)
    {
        if (!m_drawing && !m_drawn)
            m_drawing = std::async(std::launch::async, draw);
    }

    // The drawings, waited for the first time; none when never started.
    const Drawings* ready()
    {
        if (!m_drawn && m_drawing) {
            m_drawn = m_drawing->get();
            m_drawing.reset();
        }
        return m_drawn ? &*m_drawn : nullptr;
    }

    // The same, drawn here and kept when never started.
    const Drawings& readyOr(Draw draw)
    {
        if (!ready())
            m_drawn = draw();
        return *m_drawn;
    }

private:
    std::optional<std::future<Drawings>> m_drawing;
    std::optional<Drawings> m_drawn;
};
