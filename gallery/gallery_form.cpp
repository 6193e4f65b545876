// SPDX-License-Identifier: MIT
#include "gallery_form.h"

#include "figures/frame.h"
#include "figures/page_button.h"
#include "framework/printing.h"
#include "framework/program_info.h"
#include "framework/std_layout.h"
#include "platform/current_form.h"
#include "platform/services.h"

namespace kirofen::gallery {

namespace {

const char *const kMenuCaptions[] = {"前のページ", "次のページ", "印刷", "終了"};

// The page-change button: the middle of its left edge on the form, at the
// top of the drawing area, above every page's drawing, left of where a
// print stamps the date and time (from X 170; the focus box stands at the
// drawing area's right end, X 204).
constexpr double kButtonLeft = 148;
constexpr double kButtonMiddle = 5;
// The label stands this far above the middle of the face (it is 6 mm high).
constexpr double kLabelAbove = 3;

} // namespace

QString galleryCaption(const Page &page, int index, int count)
{
    return page.caption + QStringLiteral("    (%1/%2)    ").arg(index + 1).arg(count) + Prog_Name
           + QStringLiteral(" ギャラリー    ") + File_Date;
}

GalleryForm::GalleryForm(std::vector<Page> pages)
    : Form(QStringLiteral("Gallery")), pages_(std::move(pages))
{
    surface().FontName = gothicFace();
    surface().FontSize = 9.75;
    addStandardControls(*this, 150);
    for (int i = 0; i < 4; ++i) {
        Control &item = add(ControlKind::Menu, ctl::mnu_Gallery, i);
        item.setCaption(QString::fromUtf8(kMenuCaptions[i]));
        connect(&item, &Control::clicked, this, [this](int index) { mnu_Gallery_Click(index); });
    }
    // Transparent and without a caption, so that the face drawn under it
    // shows; gAw_Change_Page sizes it.
    Control &change = add(ControlKind::Label, ctl::lblChange);
    change.setBackStyle(0);
    change.setCaption(QString());
    change.move(kButtonLeft, kButtonMiddle - kLabelAbove);
    connect(&change, &Control::clicked, this, [this] { lblChange_Click(); });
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

    // The button offers the next page while there is one, then the one
    // before; a single page has none.
    const std::int16_t dir = index_ + 1 < count ? 1 : (index_ > 0 ? -1 : 0);
    G_X0 = G_Y0 = G_Ang = 0;
    G_Scale = 1;
    gAw_Change_Page(dir, static_cast<float>(kButtonLeft), static_cast<float>(184 - kButtonMiddle));
}

void GalleryForm::lblChange_Click()
{
    // The face drawn last says where the button leads.
    if (G_Page == 1)
        showPage(index_ + 1);
    else if (G_Page == -1)
        showPage(index_ - 1);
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
