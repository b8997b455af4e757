#pragma once
// The view window: the live picture with its size read-out. It owns the preview
// label, which is the renderer of the picture that Save writes.

#include "kit/KitWindow.h"
#include "picture/GlyphCoverage.h"
#include "picture/ParameterFile.h"
#include "picture/PreviewLabel.h"

#include <optional>
#include <vector>

class PreviewPanel;
class QFrame;
class ViewStatusLine;

class TfrmView : public KitWindow {
    Q_OBJECT
public:
    explicit TfrmView(QWidget* parent = nullptr);

    PreviewLabel lblViewing;
    // Set by every refresh, cleared once a parameter file has been written.
    bool PictureModified = false;

    // Places the window at its stored place, or at the top-left corner of the
    // screen with the room the main window of this outer size leaves.
    void placeAtCreation(QSize mainWindowSize);

    bool isPlaceholder() const { return m_placeholder; }
    // Shows the prompt in its design look on button-face panels; the read-out shows 0 x 0.
    void enterPlaceholder();
    // The last step of every change: the label back at its corner, the
    // placeholder state left for good, the read-out updated, PictureModified set.
    void refresh();
    // A change that only repaints the picture (a colour moved on its scroll
    // bars, the shadow switched off): the read-out stays, but the picture is no
    // longer the one saved last, so PictureModified is set.
    void repaintChanged();
    void updateStatus();
    // The status line's mark for characters the font cannot draw or the
    // parameter file cannot hold; none in the placeholder state.
    void updateGlyphWarning();
    // After a load whose picture is drawn at another size than its file
    // records (other fonts here): the warning mark says so, naming the font
    // used, until the picture next changes.
    struct SizeNote {
        QString file;  // as the note names it
        QSize drawn;
        QSize recorded;
        QString fontUsed;
    };
    void setSizeNote(const SizeNote& note);
    // Caption, status captions and, in the placeholder state, the prompt.
    void applyLanguage();

    // A transparent picture is shown over a light checkerboard and the status
    // line says its background is clear. Only repaints.
    void setTransparent(bool transparent);

    // The colour of the picture panel; the label always takes it as its background.
    void setPanelColor(Color color);
    // The colour of the outer panel whose border frames the picture panel.
    void setOuterPanelColor(Color color);
    // Writes the picture and its parameter file (see exportPicture) and clears
    // PictureModified once both are written; an error leaves it set and passes on.
    // `alsoScales`: the same picture drawn that many times larger, written beside it.
    ExportFileNames exportPicture(const TextImageParams& params, const QString& baseName, ImageFormat format,
                                  const std::vector<int>& alsoScales = {});

    // A non-empty long hint goes to the status line's hint page; empty returns to the info page.
    void showHint(const QString& longHint);

    PreviewPanel* pnlViewing = nullptr;
    QFrame* pnlGeneralPanel = nullptr;
    ViewStatusLine* stbViewing = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateTransparencyNote();

    bool m_placeholder = false;
    std::optional<SizeNote> m_sizeNote;
    GlyphCoverageCheck m_glyphCheck;
};
