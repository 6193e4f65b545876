/*
 * Builds a game form for tests with AN_Mode off, Pause_Flag zero, scale 1 and loaded.
 */
#include "form1_fixture.h"

#include "framework/wait.h"
#include "framework/an_mode.h"

namespace kirofen::testing {

std::unique_ptr<Form1> loadedForm1()
{
    AN_Mode = false;
    Pause_Flag = 0;
    auto form = std::make_unique<Form1>();
    form->setFixedScale(1.0);
    form->Form_Load();
    return form;
}

} // namespace kirofen::testing
