#include "gallery_form.h"

#include "framework/printing.h"
#include "framework/program_info.h"
#include "framework/std_layout.h"
#include "platform/control_names.h"
#include "platform/current_form.h"
#include "platform/services.h"

namespace kirofen::gallery {

namespace {

const char *const kMenuCaptions[] = {"前のページ", "次のページ", "印刷", "終了"};

} // namespace

QString galleryCaption(const Page &page, int index, int count)
{
    return page.caption + QStringLiteral("    (%1/%2)    ").arg(index + 1).arg(count) + Prog_Name
           + QStringLiteral(" ギャラリー    ") + File_Date;
}

GalleryForm::GalleryForm(std::vector<Page> pages)
    : Form(QStringLiteral("Gallery")), pages_(std::move(pages))
{
    surface().FontName = QStringLiteral("ＭＳ ゴシック");
    surface().FontSize = 9.75;
    addStandardControls(*this, 150);
    for (int i = 0; i < 4; ++i) {
        Control &item = add(ControlKind::Menu, ctl::mnu_Gallery, i);
        item.setCaption(QString::fromUtf8(kMenuCaptions[i]));
        connect(&item, &Control::clicked, this, [this](int index) { mnu_Gallery_Click(index); });
    }
}

GalleryForm::~GalleryForm()
{
    if (PubObj == this)
        PubObj = nullptr;
}

void GalleryForm::Form_Load()
{
    PubObj = this;
    showFilled();
    Signature = QStringLiteral("K-Lab");
    Prog_Name = QStringLiteral("Kirofen");
    // yyyy/mm/dd hh:mm:ss -> yy/mm/dd, as the game's caption and printouts have it.
    File_Date = FileDateTime(ProgramFilePath()).mid(2, 8);
    N_Inp = 0;
    showPage(0);
}

void GalleryForm::showPage(int index)
{
    if (pages_.empty())
        return;
    const int count = static_cast<int>(pages_.size());
    index_ = ((index % count) + count) % count;
    PubObj = this;
    surface().Cls();
    Std_Layout();
    const Page &page = pages_[static_cast<std::size_t>(index_)];
    setCaption(galleryCaption(page, index_, count));
    page.draw();
}

void GalleryForm::mnu_Gallery_Click(int index)
{
    switch (index) {
    case 0:
        showPage(index_ - 1);
        break;
    case 1:
        showPage(index_ + 1);
        break;
    case 2:
        PubObj = this;
        Printer_Print();
        break;
    case 3:
        End();
    default:
        break;
    }
}

} // namespace kirofen::gallery
