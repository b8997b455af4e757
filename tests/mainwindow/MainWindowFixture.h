#pragma once
// A main window with its preview, shown and activated for the first time, in
// English. The tests drive its real controls.

#include "kit/VornBitBtn.h"
#include "localisation/LanguageState.h"
#include "mainwindow/ColorBox.h"
#include "mainwindow/ColorEditor.h"
#include "mainwindow/FontControls.h"
#include "mainwindow/FontNameBox.h"
#include "mainwindow/GroupPanel.h"
#include "mainwindow/ShadowControls.h"
#include "mainwindow/SizeEdit.h"
#include "mainwindow/SpinButton.h"
#include "mainwindow/uGlimmerset.h"
#include "picture/PreviewPanel.h"
#include "picture/ViewStatusLine.h"
#include "picture/uViewing.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // What a user's choice in a drop-down list does: select the entry and report it.
    static void choose(QComboBox* list, int index);
    // Drops a list down as a click on its arrow does; the entries' view.
    static QAbstractItemView* dropDown(QComboBox* list);
    // Moves a scroll bar as a dragged thumb does.
    static void drag(QScrollBar* bar, int value);
    // Number of pixels of exactly this colour in the preview's picture.
    int picturePixels(Color color) const;

    ColorEditor* editor(ColorEditorKind kind) const { return window->colorEditor(kind); }
    FontControls& font() const { return *window->font; }
    ShadowControls& shadow() const { return *window->shadow; }
    PreviewLabel& label() const { return view->lblViewing; }

    // The settings file of these windows lies in a folder of the test's own.
    QTemporaryDir settingsFolder;
    QString settingsPath() const { return settingsFolder.filePath(QStringLiteral("glimmerset.ini")); }

    std::unique_ptr<TfrmGlm> window;
    std::unique_ptr<TfrmView> view;
};

inline constexpr Color Teal = 0x808000;
inline constexpr Color White = 0xFFFFFF;
inline constexpr Color Black = 0x000000;
