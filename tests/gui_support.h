#pragma once
// A fresh program for each page test: the application object and the five
// pages, created as at start-up, the main page shown. Tests drive the pages
// by clicks and keys, as a student would, and look at them through the Qt
// back end (toolkit/qt/qt_access.h).
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../toolkit/controls.h"
#include "../toolkit/qt/qt_access.h"
#include "../toolkit/tapplication.h"
#include "../toolkit/tform.h"

class QImage;

using toolkit::qt::widget;
using toolkit::qt::window;

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The separator the run's locale gives: a comma under Czech settings.
    static std::string expectedSeparator();
    // Text with "." replaced by the expected separator.
    static QString withSeparator(const char* text);

    std::vector<toolkit::TForm*> visiblePages() const;
    toolkit::TForm* page(int number) const;  // 1 to 5
    // Clicks the middle of a control with the left mouse button.
    static void click(QWidget* widget);
    static void click(const toolkit::TControl* control);
    static void key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void key(const toolkit::TControl* control, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The control that has the keyboard focus within a page, or null.
    static toolkit::TControl* focusIn(toolkit::TForm* page);
    // Opens exercise page `number` (1 to 3) from the main page as a student does.
    void openExercise(int number);

    std::unique_ptr<toolkit::TApplication> application;
};

// Destroys whatever pages exist and the application object, as the end of
// the run loop does, so the next test starts afresh.
void destroyProgram(std::unique_ptr<toolkit::TApplication>& application);

// A control of a page by its name, or a test failure.
template <class Control = toolkit::TControl>
Control* named(toolkit::TForm* page, std::string_view name)
{
    auto* control = dynamic_cast<Control*>(page->control(name));
    EXPECT_NE(control, nullptr) << "no control " << name << " of the expected kind on " << page->Frame().title;
    return control;
}

// A label's text as its widget shows it.
inline QString shownText(const toolkit::TLabel* label) { return widget(label)->text(); }

// Exercise page `Number` (1 to 3) opened from the main page as a student
// opens it, alone on the screen; its controls read by name.
template <int Number>
class ExercisePageTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        openExercise(Number);
        ASSERT_EQ(visiblePages(), std::vector<toolkit::TForm*>{exercisePage()});
    }
    toolkit::TForm* exercisePage() const { return page(Number + 2); }
    QString text(const char* name) const { return shownText(named<toolkit::TLabel>(exercisePage(), name)); }
    bool shown(const char* name) const { return widget(named(exercisePage(), name))->isVisible(); }
    // Clicks the boxes in their order, then "Kontrola řešení příkladu".
    void checkSolution(std::initializer_list<const toolkit::TControl*> boxes) const
    {
        for (const toolkit::TControl* box : boxes) click(box);
        click(named(exercisePage(), "Button3"));
    }
};

// How a picture frame shows its picture: `picture` at the top-left corner of
// `shown`, every pixel as stored, cut where `shown` ends, and the page's teal
// wherever `shown` reaches beyond it. The first pixel that differs, as
// "x,y: #shown instead of #expected", or nothing when none does.
std::string pictureThenTealMismatch(const QImage& shown, const QImage& picture);
