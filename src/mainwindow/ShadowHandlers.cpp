// The main window's handler of the shadow lists.

#include "mainwindow/uGlimmerset.h"

#include "mainwindow/FlagGuard.h"
#include "mainwindow/ShadowControls.h"
#include "picture/uViewing.h"

void TfrmGlm::ShadowParametersChange()
{
    if (ignoresEvents())
        return;
    {
        FlagGuard updating(Updating);
        QComboBox* sizeList = shadow->cmbShadow_Size;
        QComboBox* posList = shadow->cmbShadow_Pos;
        if (inPlaceholder()) {
            const int size = sizeList->currentIndex();
            const int pos = posList->currentIndex();
            mnInitialClick();
            sizeList->setCurrentIndex(size);
            posList->setCurrentIndex(pos);
        }
        const int size = qBound(0, sizeList->currentIndex(), MaxShadowSize);
        const bool hadShadow = m_params.ShadowSize != 0;
        const bool visible = size != 0;
        posList->setVisible(visible);
        colorEditor(ColorEditorKind::Shadow)->setEditorVisible(visible);

        m_params.ShadowSize = size;
        if (TfrmView* view = viewWindow())
            view->lblViewing.setShadowSize(size);
        // No shadow: no refresh, Initial stays as it is and the focus stays in the list.
        // Switching a shadow off still changes the picture.
        if (size == 0) {
            if (hadShadow)
                repaintPreview();
            return;
        }
        m_params.ShadowPos = ShadowPosition(qBound(0, posList->currentIndex(), 3));
        if (TfrmView* view = viewWindow()) {
            view->lblViewing.setShadowPos(m_params.ShadowPos);
            view->lblViewing.setShadowColor(m_params.ShadowColor);
        }
        refreshPreview();
    }
    finishEditing(true);
}
