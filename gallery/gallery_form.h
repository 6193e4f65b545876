// SPDX-License-Identifier: MIT
#pragma once
// The gallery's window: one page at a time on a form with the standard
// controls, a menu to page back and forth, print the page and end, and the
// page-change button (lblChange over its face) at the top right.

#include "gallery_page.h"
#include "platform/control_names.h"
#include "platform/form.h"

#define KIROFEN_GALLERY_CONTROL_NAMES(X) X(mnu_Gallery)
KIROFEN_DECLARE_CONTROL_NAMES(KIROFEN_GALLERY_CONTROL_NAMES, gallery)

#include <vector>

namespace kirofen::gallery {

class GalleryForm : public Form {
    Q_OBJECT
public:
    explicit GalleryForm(std::vector<Page> pages);
    ~GalleryForm() override;

    // Opens the window filling the screen, made current, on the first page.
    void Form_Load();
    // Clears the form, lays out the standard controls and draws the page
    // and the page-change button's face; the caption names its routines.
    // Indexes wrap around.
    void showPage(int index);
    int pageIndex() const { return index_; }
    const std::vector<Page> &pages() const { return pages_; }

    // Menu: 0 previous page, 1 next page, 2 print, 3 end.
    void mnu_Gallery_Click(int index);
    // The page-change button: to the page its face names.
    void lblChange_Click();

private:
    std::vector<Page> pages_;
    int index_ = 0;
};

// The window caption of a page: its routines, its place among the pages,
// the program's name and its file's date.
QString galleryCaption(const Page &page, int index, int count);

} // namespace kirofen::gallery
