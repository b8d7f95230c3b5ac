/*
 * Implements the page-test fixture: SetUp builds the application and its pages in start-up order,
 * and TearDown destroys them, so each test meets a fresh program. Clicks and keys go to the Qt
 * widget behind a control, followed by processEvents, so the page has reacted before the test
 * looks. page maps the numbers 1 to 5 onto the form globals that visiblePages and openExercise
 * rely on. pictureThenTealMismatch compares a grabbed frame, pixel by pixel, with a stored
 * picture.
 */
#include "gui_support.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTest>

#include "../app/Unit1.h"
#include "../app/Unit2.h"
#include "../app/page_set.h"
#include "../exercises/Unit3.h"
#include "../exercises/Unit4.h"
#include "../exercises/Unit5.h"

// Follows start-up order: the application is initialized, the pages are created, the main form is
// shown, and only then come the later forms; the final processEvents lets the shown page settle.
void ProgramTest::SetUp()
{
    application = std::make_unique<toolkit::TApplication>();
    application->Initialize();
    app::createPages(*application);
    application->ShowMainForm();
    application->CreateLaterForms();
    QApplication::processEvents();
}

// The application object destroys the pages it created, the last first,
// and clears their instances.
void destroyProgram(std::unique_ptr<toolkit::TApplication>& application)
{
    application.reset();
    // Also clears the global application pointer, so nothing later reaches the destroyed object
    // through it.
    toolkit::Application = nullptr;
}

void ProgramTest::TearDown()
{
    destroyProgram(application);
    QApplication::processEvents();
}

std::string ProgramTest::expectedSeparator()
{
    const QByteArray lang = qgetenv("LANG");
    // Only LANG is read: a value starting with cs, such as cs_CZ.UTF-8, gives a comma; anything
    // else, an unset LANG included, gives a point.
    return lang.startsWith("cs") ? "," : ".";
}

QString ProgramTest::withSeparator(const char* text)
{
    // Every point is replaced; for example, 0.000494 [1/h] becomes 0,000494 [1/h] under Czech
    // settings.
    return QString::fromUtf8(text).replace('.', QString::fromStdString(expectedSeparator()));
}

std::vector<toolkit::TForm*> ProgramTest::visiblePages() const
{
    std::vector<toolkit::TForm*> visible;
    for (int n = 1; n <= 5; ++n)
        if (page(n) && page(n)->Visible()) visible.push_back(page(n));
    return visible;
}

toolkit::TForm* ProgramTest::page(int number) const
{
    // Any number outside 1 to 5 falls through to null, which visiblePages skips.
    switch (number) {
    case 1: return Form1;
    case 2: return Form2;
    case 3: return Form3;
    case 4: return Form4;
    case 5: return Form5;
    }
    return nullptr;
}

void ProgramTest::click(QWidget* widget)
{
    // A failed ASSERT returns from this method only, and the calling test carries on after it.
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    QApplication::processEvents();
}

void ProgramTest::click(const toolkit::TControl* control)
{
    ASSERT_NE(control, nullptr);
    click(widget(control));
}

void ProgramTest::key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers)
{
    ASSERT_NE(widget, nullptr);
    QTest::keyClick(widget, static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
}

void ProgramTest::key(const toolkit::TControl* control, int key, Qt::KeyboardModifiers modifiers)
{
    ASSERT_NE(control, nullptr);
    ProgramTest::key(widget(control), key, modifiers);
}

toolkit::TControl* ProgramTest::focusIn(toolkit::TForm* page)
{
    return toolkit::qt::controlOf(window(page)->focusWidget());
}

void ProgramTest::openExercise(int number)
{
    // Button2 on the main page leads to the selection page; there, the radio button numbered like
    // the exercise is chosen, and that page's Button2 opens it.
    click(named(Form1, "Button2"));
    click(named(Form2, "RadioButton" + std::to_string(number)));
    click(named(Form2, "Button2"));
}

std::string pictureThenTealMismatch(const QImage& shown, const QImage& picture)
{
    const QImage seen = shown.convertToFormat(QImage::Format_RGB32);
    const QImage stored = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb teal = qRgb(0, 128, 128);
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x) {
            // Pixels beyond the stored picture's width or height must be teal; for example, a
            // 181-wide picture in a 177-wide frame is only cut, with no teal on the right.
            const QRgb expected = x < stored.width() && y < stored.height() ? stored.pixel(x, y) : teal;
            if (seen.pixel(x, y) != expected)
                return std::to_string(x) + "," + std::to_string(y) + ": " + QColor(seen.pixel(x, y)).name().toStdString() +
                       " instead of " + QColor(expected).name().toStdString();
        }
    // An empty string means every pixel matched.
    return {};
}
