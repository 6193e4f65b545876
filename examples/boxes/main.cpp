// SPDX-License-Identifier: MIT
// A window that draws a few boxes, a rule and a text with the Kirofen
// library: positions in millimetres, pens and fills as LineColor codes.
//   boxes              shows the window
//   boxes --save FILE  saves the drawing as an image at 96 dpi and ends

#include <kirofen/draw/lines.h>
#include <kirofen/draw/text.h>
#include <kirofen/platform/app_setup.h>
#include <kirofen/platform/current_form.h>
#include <kirofen/platform/form.h>

#include <QApplication>
#include <QCommandLineParser>

using namespace kirofen;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setupApplication(); // style, and the gothic face the surface asks for

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption save(QStringLiteral("save"),
                                  QStringLiteral("Save the drawing to <file> and end."),
                                  QStringLiteral("file"));
    parser.addOption(save);
    parser.process(app);

    Form form(QStringLiteral("Boxes"));
    form.setCaption(QStringLiteral("Boxes drawn with Kirofen"));
    PubObj = &form; // the drawing routines draw on the current form

    // A LineColor code's decimals: red, green and blue levels 0-9, pen
    // width, pen style. Draw_Box's integer part: tens digit 4 filled with a
    // black outline, 1 filled, 0 outline only; units digit 1 anchors the
    // top-left corner, 3 the centre.
    Draw_Box(41.90010f, 10, 10, 0, 40, 25); // red, outlined in black
    Draw_Box(13.00910f, 80, 22.5f, 0, 40, 25); // blue, around its centre
    Draw_Box(1.07040f, 110, 10, 0, 40, 25); // a green frame 4 pixels wide
    LineX(0.90020f, 10, 58, 150); // a red rule 2 pixels wide
    // Colour 8 (magenta) in 20 points, standing on the line Y = 55 mm.
    Moji(8, 10, 55, 20, QStringLiteral("Kirofen 箱と文字"));

    if (parser.isSet(save)) {
        form.setFixedScale(1.0); // one design pixel per image pixel
        return form.surface().image().save(parser.value(save)) ? 0 : 1;
    }
    form.resize(800, 400);
    form.show();
    return app.exec();
}
