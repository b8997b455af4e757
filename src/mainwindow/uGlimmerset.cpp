#include "mainwindow/uGlimmerset.h"

#include "app/uData.h"
#include "kit/VornPlacement.h"
#include "localisation/VornLanguageEx.h"
#include "picture/LabelLook.h"
#include "picture/ScreenMetrics.h"
#include "picture/uViewing.h"
#include "viewers/uTexting.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// Holds a guard flag for the length of a scope, also when the scope ends by an error.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagGuard() { m_flag = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& m_flag;
};

// The memo's text with its lines joined by CR LF, every character as typed.
QString memoText(const QPlainTextEdit& memo)
{
    QString text = memo.document()->toRawText();
    QString joined;
    joined.reserve(text.size() + text.size() / 16);
    for (QChar c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            joined.append(QLatin1String("\r\n"));
        else
            joined.append(c);
    }
    return joined;
}

}  // namespace

TfrmGlm::TfrmGlm(QWidget* parent)
    : KitWindow(parent)
{
    setObjectName(QStringLiteral("frmGlm"));
    setAccessibleName(ProductName);
    m_params = initialParams();

    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPixelSize(11);
    clientArea()->setFont(windowFont);

    auto* mainPanel = new QVBoxLayout(clientArea());
    mainPanel->setContentsMargins(5, 5, 5, 5);
    mainPanel->setSpacing(0);

    Memo = new QPlainTextEdit(clientArea());
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setAccessibleName(QStringLiteral("Memo"));
    Memo->setFixedHeight(72);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setTabChangesFocus(false);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont memoFont(QStringLiteral("Tahoma"));
    memoFont.setPixelSize(13);
    Memo->setFont(memoFont);
    Memo->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; color: black; }"));
    mainPanel->addWidget(Memo);
    mainPanel->addStretch(1);
    connect(Memo, &QPlainTextEdit::textChanged, this, &TfrmGlm::MemoChange);

    mnSave = new QAction(this);
    mnSave->setObjectName(QStringLiteral("mnSave"));
    mnSave->setEnabled(false);
    mnClear = new QAction(this);
    mnClear->setObjectName(QStringLiteral("mnClear"));
    mnClear->setEnabled(false);
    connect(mnClear, &QAction::triggered, Memo, &QPlainTextEdit::clear);
    mnInitial = new QAction(this);
    mnInitial->setObjectName(QStringLiteral("mnInitial"));
    mnInitial->setEnabled(false);
    connect(mnInitial, &QAction::triggered, this, &TfrmGlm::mnInitialClick);

    setTitleText(lt::ProgramTitle());
    setClientSize(DesignClientSize);
    setFixedSize(size());
    const QPoint place = PlaceOnWorkArea(WorkArea(), frameGeometry().width(), frameGeometry().height(), PlaceRight, PlaceBottom);
    move(place);
}

void TfrmGlm::setCompanions(TfrmView* view, TfrmText* text)
{
    m_view = view;
    m_text = text;
}

bool TfrmGlm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return KitWindow::event(event);
}

void TfrmGlm::FormActivate()
{
    if (m_activatedOnce)
        return;
    m_activatedOnce = true;
    FormReady = true;
    if (m_view) {
        m_view->enterPlaceholder();
        m_view->show();
        QCoreApplication::processEvents();
        m_view->applyLanguage();
    }
    // Showing the preview may have taken the activation; the user types here.
    activateWindow();
    Memo->setFocus();
}

void TfrmGlm::applyInitialToPreview()
{
    if (!m_view)
        return;
    m_view->setOuterPanelColor(m_params.BackgroundColor);
    m_view->setPanelColor(m_params.BackgroundColor);
    PreviewLabel& label = m_view->lblViewing;
    label.setFont(pictureFont(m_params, screenDotsPerInch()));
    label.setFontColor(m_params.FontColor);
    label.setAlignment(m_params.Alignment);
    label.setShadowColor(m_params.ShadowColor);
    label.setShadowSize(m_params.ShadowSize);
    label.setShadowPos(m_params.ShadowPos);
    m_view->refresh();
}

void TfrmGlm::mnInitialClick()
{
    if (Resetting)
        return;
    {
        FlagGuard resetting(Resetting);
        const QString text = m_params.Text;
        m_params = initialParams();
        m_params.Text = text;  // the text belongs to the memo and stays
        applyInitialToPreview();
    }
    mnInitial->setEnabled(false);
    Memo->setFocus();
}

void TfrmGlm::MemoChange()
{
    if (!FormReady || Resetting || Updating)
        return;
    FlagGuard updating(Updating);
    const QString text = memoText(*Memo);
    const bool hasText = !text.isEmpty();
    mnClear->setEnabled(hasText);
    mnSave->setEnabled(hasText);
    if (m_view && m_view->isPlaceholder())
        mnInitialClick();
    m_params.Text = text;
    if (m_view) {
        m_view->lblViewing.setText(text);
        m_view->refresh();
    }
}

void TfrmGlm::closeEvent(QCloseEvent* event)
{
    FormReady = false;
    if (m_view)
        m_view->hide();
    if (m_text)
        m_text->hide();
    event->accept();
}
