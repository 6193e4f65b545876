#include "forms/form1.h"
#include "platform/app_setup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    kirofen::setupApplication();
    kirofen::Form1 form;
    form.Form_Load();
    return app.exec();
}
