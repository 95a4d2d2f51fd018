// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/form1.h"

#include "forms/accessible.h"
#include "forms/instances.h"
#include "forms/program.h"
#include "lessons/texts.h"

using namespace forms;
using lessons::text;

namespace {
// The anonymous namespace gives this font internal linkage, so form2.cpp can define a sans12 of
// its own without a clash at link time. A control that needs another face or size builds its Font
// in place with braces. Changing the value here alters controls on both the panel and the main
// page.
const Font sans12{"MS Sans Serif", 12, Bold};
}

// Both pages are built once, here. The click handlers afterwards only switch visibility, change
// window or end the program; none creates or deletes a control, so the pointers set by the two
// builders stay the ones in use.
Form1::Form1()
    : Window("Form1", "Aplicativo de historia en el grado quinto de la Institución educativa Bermeloro", 0x0080C0FF,
             16695, 10995)
{
    // The start window: every way home leads back here.
    keepWhileHidden();
    // Both builders have to run before the rest of the constructor. The control pointers get no
    // initial value in the class, so a keyboard order or a connect placed above these calls would
    // read indeterminate pointers.
    buildPanel();
    buildMainPage();
    // One list serves both pages: the main page's controls come first, then the panel's from Text2
    // on. It follows the intended reading path rather than the build order, so Text3, though built
    // early, comes last. A new control that takes the focus needs its place here as well as in a
    // builder.
    setKeyboardOrder({Text1, Command1, Command2, Command3, Command4, Text2, Command5, Command6, Command7, Command8,
                      Command9, Text3});

    // What a screen reader calls the controls that show no name of their own.
    nameBy(this, "Text1", "Label2");
    // The pairs are given as strings and must match the .name values set in the builders. The
    // compiler cannot catch a mismatch, so renaming a control means changing its name here too.
    nameBy(this, "Text2", "Label10");
    nameBy(this, "Text3", "Label9");

    // Connecting through member function pointers lets the compiler check that signal and handler
    // exist and fit. Passing this as the receiver makes Qt drop the connection when the form is
    // destroyed.
    connect(Command1, &QPushButton::clicked, this, &Form1::onCommand1Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::onCommand2Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::onCommand3Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::onCommand4Click);

    // The panel's buttons are connected while the panel is still hidden, so opening it later needs
    // no further set-up.
    connect(Command5, &QPushButton::clicked, this, &Form1::onCommand5Click);
    connect(Command6, &QPushButton::clicked, this, &Form1::onCommand6Click);
    connect(Command7, &QPushButton::clicked, this, &Form1::onCommand7Click);
    connect(Command8, &QPushButton::clicked, this, &Form1::onCommand8Click);
    connect(Command9, &QPushButton::clicked, this, &Form1::onCommand9Click);
    // Each picture has a handler of its own, because the next picture is decided by which one was
    // clicked. No counter or index has to be kept in step with what is on screen.
    connect(Image3, &ImageBox::clicked, this, &Form1::onImage3Click);
    connect(Image4, &ImageBox::clicked, this, &Form1::onImage4Click);
    connect(Image5, &ImageBox::clicked, this, &Form1::onImage5Click);
    connect(Image6, &ImageBox::clicked, this, &Form1::onImage6Click);
}

// Everything here is a child of Capabrevantil, directly or through Frame2, so one setVisible on
// the panel shows or hides the whole second page. The children keep their own visibility
// meanwhile: if Frame2 was opened and the panel is closed and reopened, Frame2 is still open.
void Form1::buildPanel()
{
    // Starting hidden makes the window open on the main page. The fields are designated
    // initialisers, which C++20 requires in the order of their declaration, so a field added to a
    // call has to go in the same sequence as in the other calls; those left out take their
    // defaults.
    Capabrevantil = frame(this, {.name = "Capabrevantil", .left = 240, .top = 120, .width = 16215, .height = 10935,
                                 .visible = false, .caption = "Relaciones con la historia y la cultura  ",
                                 .back = 0x00C0FFC0, .fore = 0x00404040, .font = sans12});

    // The long reading texts are fetched by key, which keeps them out of the layout code, while
    // short captions are written in place. Locked stops the reader from editing the lesson, and
    // the scroll bar serves text taller than the box.
    Text3 = textBox(Capabrevantil, {.name = "Text3", .left = 1080, .top = 6000, .width = 6015, .height = 3615,
                                    .caption = text("form1-text3"), .back = 0x00004000, .fore = 0x00FFFFFF,
                                    .font = {"Franklin Gothic Medium", 12, Bold},
                                    .locked = true, .scrollBars = ScrollBars::Vertical});
    // The five buttons form one block whose neighbours overlap by 15 units, so no gap shows.
    // Command6 ends at 6960 + 1455 = 8415 and this one starts at 8400; it ends at 9735, as does
    // Command5 above with 6960 + 2775. Resizing one means adjusting the others.
    Command9 = commandButton(Capabrevantil, {.name = "Command9", .left = 8400, .top = 8760, .width = 1335,
                                             .height = 735, .caption = "Evaluación", .back = 0x0080FFFF,
                                             .font = sans12, .graphical = true});
    Command8 = commandButton(Capabrevantil, {.name = "Command8", .left = 8400, .top = 8040, .width = 1335,
                                             .height = 735, .caption = "Salir", .back = 0x00FFFF00, .font = sans12,
                                             .graphical = true});
    Command7 = commandButton(Capabrevantil, {.name = "Command7", .left = 6960, .top = 8040, .width = 1455,
                                             .height = 735, .caption = "Volver", .back = 0x0080C0FF,
                                             .font = sans12, .graphical = true});
    Command6 = commandButton(Capabrevantil, {.name = "Command6", .left = 6960, .top = 8760, .width = 1455,
                                             .height = 735, .caption = "seguir", .back = 0x0080FF80,
                                             .font = sans12, .graphical = true});
    Command5 = commandButton(Capabrevantil, {.name = "Command5", .left = 6960, .top = 7200, .width = 2775,
                                             .height = 855, .caption = "Monitoreo mis logros>>>>>",
                                             .back = 0x000000FF, .font = sans12, .graphical = true});
    // Hidden until onCommand5Click. Its right edge, 9720 + 6495 = 16215, is exactly the panel's
    // width, so it cannot grow to the right without being cut off. Its bottom, 6480 + 3015 = 9495,
    // lines up with the lower row of buttons, 8760 + 735.
    Frame2 = frame(Capabrevantil, {.name = "Frame2", .left = 9720, .top = 6480, .width = 6495, .height = 3015,
                                   .visible = false, .caption = "PREGUNTAS DE MONITOREO", .back = 0x00FFFF80,
                                   .fore = 0x00004080, .font = {"MS Sans Serif", 13.5, Bold}});
    // Positions count from the corner of Frame2, not of the panel: 360 + 6135 = 6495 reaches just
    // to the frame's right edge. The background repeats the frame's colour so that the label
    // blends in; change both together.
    Label14 = label(Frame2, {.name = "Label14", .left = 360, .top = 1800, .width = 6135, .height = 975,
                             .caption = "3. Selecciono, según mi criterio, la reforma del presidente Brevantil que "
                                        "era más importante para el país.",
                             .back = 0x00FFFF80, .font = sans12});
    Label13 = label(Frame2, {.name = "Label13", .left = 360, .top = 1200, .width = 6015, .height = 495,
                             .caption = "2. ¿A quiénes perjudicó el libre comercio?", .back = 0x00FFFF80,
                             .font = sans12});
    Label12 = label(Frame2, {.name = "Label12", .left = 360, .top = 360, .width = 5895, .height = 615,
                             .caption = "1. ¿Quiénes apoyaron el gobierno de Brevantil?", .back = 0x00FFFF80,
                             .fore = 0x00000000, .font = sans12});
    // The box ends at 1320 + 5055 = 6375, above the top of Frame2 at 6480, so the questions can
    // open without covering the text they ask about.
    Text2 = textBox(Capabrevantil, {.name = "Text2", .left = 9720, .top = 1320, .width = 6375, .height = 5055,
                                    .caption = text("form1-text2"), .back = 0x000040C0, .fore = 0x00FFFFFF,
                                    .font = sans12, .locked = true,
                                    .scrollBars = ScrollBars::Vertical});
    // The four railway pictures share one area of the panel, so two visible at once would overlap.
    // That is why three of them start hidden and each click handler sets all four.
    Image6 = imageBox(Capabrevantil, {.name = "Image6", .left = 1080, .top = 1200, .width = 5895, .height = 4695,
                                      .visible = false,
                                      .tooltip = "Una de las estaciones del Ferrocarril de Panamá",
                                      .picture = "form1-image6"});
    Image5 = imageBox(Capabrevantil, {.name = "Image5", .left = 1080, .top = 1200, .width = 5895, .height = 4575,
                                      .visible = false, .tooltip = "Ferrocarril de Panamá",
                                      .picture = "form1-image5"});
    Label15 = label(Capabrevantil, {.name = "Label15", .left = 7080, .top = 5040, .width = 2655, .height = 2175,
                                    .caption = "¿Sabías que el territorio de Panamá perteneció a la República de  "
                                               "Colombia?. Te invito a investigar sobre el tema",
                                    .back = 0x00008000, .fore = 0x00FFFFFF, .font = sans12, .border = Border::Single});
    Label11 = label(Capabrevantil, {.name = "Label11", .left = 7320, .top = 1200, .width = 2175, .height = 3375,
                                    .caption = "Haz click en la imagen y podrás ver las diferencias del Ferrocarril "
                                               "de Panamá en sus inicios y la manera como está construido en la "
                                               "actualidad",
                                    .back = Transparent, .fore = 0x00000000, .font = sans12});
    Image4 = imageBox(Capabrevantil, {.name = "Image4", .left = 1200, .top = 1200, .width = 5775, .height = 4695,
                                      .visible = false, .tooltip = "Vista del Ferrocarril",
                                      .picture = "form1-image4"});
    // Only the outline shows: the pale green strip round the engraving and
    // the engraving itself stay in sight, and clicks go through to them.
    Shape1 = shape(Capabrevantil, {.name = "Shape1", .left = 1080, .top = 1200, .width = 5895, .height = 4695,
                                   .back = Transparent, .borderWidth = 5, .borderColour = 0x00000000});
    // This is the one picture of the four without visible = false, so the click cycle starts here.
    // It spans 1200 to 6855 across and 1320 to 5655 down, inside the outline of Shape1, which runs
    // from 1080 to 6975 and from 1200 to 5895.
    Image3 = imageBox(Capabrevantil, {.name = "Image3", .left = 1200, .top = 1320, .width = 5655, .height = 4335,
                                      .border = Border::Single, .tooltip = "Ferrocarril de Panamá en sus orígenes",
                                      .picture = "form1-image3"});
    Label10 = label(Capabrevantil, {.name = "Label10", .left = 6960, .top = 360, .width = 8775, .height = 735,
                                    .caption = "Se inician las reformas de medio siglo ", .back = 0x00008000,
                                    .fore = 0x00FFFFFF, .font = {"MS Sans Serif", 13.5, Bold}, .centred = true});
    Label9 = label(Capabrevantil, {.name = "Label9", .left = 1080, .top = 360, .width = 5895, .height = 735,
                                   .caption = "Conceptualización", .back = 0x000000FF,
                                   .font = {"@Arial Unicode MS", 14.25, Bold}, .centred = true});
}

// These controls are children of the window itself and therefore siblings of the panel. Opening or
// closing the panel leaves their own visibility unchanged.
void Form1::buildMainPage()
{
    // The right-hand column is stacked with the same overlap of 15 units: Command2 ends at 7440 +
    // 735 = 8175 and Command3 starts at 8160. This button ends at 8880 + 1455 = 10335, level with
    // Command1 and Frame1.
    Command4 = commandButton(this, {.name = "Command4", .left = 13440, .top = 8880, .width = 1815, .height = 1455,
                                    .caption = "EVALUACION", .back = 0x000080FF, .font = sans12, .graphical = true});
    Command3 = commandButton(this, {.name = "Command3", .left = 13440, .top = 8160, .width = 1815, .height = 735,
                                    .caption = "SALIR", .back = 0x000000FF, .font = sans12, .graphical = true});
    Command2 = commandButton(this, {.name = "Command2", .left = 13440, .top = 7440, .width = 1815, .height = 735,
                                    .caption = "CONTINUAR", .back = 0x0080FF80, .font = sans12, .graphical = true});
    Command1 = commandButton(this, {.name = "Command1", .left = 1080, .top = 8880, .width = 6855, .height = 1455,
                                    .caption = "MONITOREO MIS CONOCIMIENTOS", .back = 0x0080FF80, .font = sans12,
                                    .graphical = true});
    // Has exactly the rectangle of Image2, so onCommand1Click can swap one for the other without
    // disturbing the layout. If one is moved or resized, the other has to follow.
    Frame1 = frame(this, {.name = "Frame1", .left = 7920, .top = 7440, .width = 5535, .height = 2895, .visible = false,
                          .caption = "Preguntas de monitoreo", .back = 0x0080FF80, .fore = 0x00404040,
                          .font = {"MS Sans Serif", 9.75, Bold}});
    // The transparent background lets the colour of Frame1 through, so recolouring the frame needs
    // no change in its labels, unlike those in Frame2.
    Label7 = label(Frame1, {.name = "Label7", .left = 240, .top = 1680, .width = 5175, .height = 975,
                            .caption = "¢\t¿Cómo se benefició el país con las reformas de medio siglo?",
                            .back = Transparent, .fore = 0x00404040, .font = sans12, .noDrop = true});
    Label6 = label(Frame1, {.name = "Label6", .left = 240, .top = 960, .width = 5055, .height = 735,
                            .caption = "¢\t¿Qué reformas afectaron a la Iglesia? ¿Por qué?", .back = Transparent,
                            .fore = 0x00404040, .font = sans12, .noDrop = true});
    Label5 = label(Frame1, {.name = "Label5", .left = 240, .top = 240, .width = 4815, .height = 615,
                            .caption = "¢\t¿Qué se pretendía con las reformas de mitad de siglo?", .back = Transparent,
                            .fore = 0x00000000, .font = sans12, .noDrop = true});
    Text1 = textBox(this, {.name = "Text1", .left = 1080, .top = 1800, .width = 6855, .height = 6495,
                           .caption = text("form1-text1"), .back = 0x0080FFFF, .fore = 0x00800000, .font = sans12,
                           .centred = true, .locked = true,
                           .scrollBars = ScrollBars::Vertical});
    // Runs across both columns: 1080 + 14175 = 15255, the right edge of Label1 at 7920 + 7335. The
    // compiler joins the pieces of the caption with nothing between them, so a space wanted at a
    // break has to be inside one of the literals.
    Label8 = label(this, {.name = "Label8", .left = 1080, .top = 1080, .width = 14175, .height = 735,
                          .caption = "Antes de hacer el monitoreo, lee con detenimiento el texto de la parte "
                                     "derecha.si quieres pasar a la página siguiente, pulsa en el botón "
                                     "\"Continuar\". Si no deseas seguir con el estudio del aplicativo, "
                                     "pulsa\"Salir\".Te recomiendo no realizar la Evaluación hasta tanto no hayas "
                                     "estudiado todo el aplicativo",
                          .back = 0x000000FF, .fore = 0x00FFFFFF, .font = {"MS Sans Serif", 9.75, Bold},
                          .centred = true});
    Image2 = imageBox(this, {.name = "Image2", .left = 7920, .top = 7440, .width = 5535, .height = 2895,
                             .tooltip = "En Colombia la esclavitud fue abolida a mediados del siglo XIX",
                             .picture = "form1-image2"});
    Label4 = label(this, {.name = "Label4", .left = 1080, .top = 8280, .width = 6855, .height = 615,
                          .caption = "Haz click en el monitoreo para ver las preguntas", .back = 0x0000FFFF,
                          .fore = 0x00404040, .font = sans12, .border = Border::Single});
    Label3 = label(this, {.name = "Label3", .left = 7920, .top = 6720, .width = 7335, .height = 735,
                          .caption = "Campamento de la Comisión Corográfica en Yarumito. Acuarela de Ulbredo",
                          .font = sans12});
    // The tooltip repeats the caption of Label3 just below, so an edit to one belongs in the other
    // as well.
    Image1 = imageBox(this, {.name = "Image1", .left = 7920, .top = 1800, .width = 7335, .height = 4935,
                             .border = Border::Single, .noDrop = true,
                             .tooltip = "Campamento de la Comisión Corográfica en Yarumito. Acuarela de Ulbredo",
                             .picture = "form1-image1"});
    Label2 = label(this, {.name = "Label2", .left = 1080, .top = 360, .width = 6855, .height = 735,
                          .caption = "Cuáles fueron las reformas de medio siglo (1850)", .back = 0x008080FF,
                          .font = {"MS Sans Serif", 13.5, Bold}, .border = Border::Single});
    Label1 = label(this, {.name = "Label1", .left = 7920, .top = 360, .width = 7335, .height = 735,
                          .caption = "Conceptualización", .back = 0x00404040, .fore = 0x000080FF,
                          .font = {"MS Sans Serif", 18, Bold}, .centred = true});
}

// "MONITOREO MIS CONOCIMIENTOS": the three questions take the place of the
// slavery picture, for the rest of the run.
void Form1::onCommand1Click()
{
    // Both calls set fixed values rather than toggling, so a second click leaves the questions
    // open.
    Frame1->setVisible(true);
    Image2->setVisible(false);
}

// "CONTINUAR": the inner panel covers the page.
void Form1::onCommand2Click()
{
    // The main page is not hidden, only covered. That is why onCommand7Click has nothing to
    // restore and just closes the panel.
    Capabrevantil->setVisible(true);
}

// "SALIR"
void Form1::onCommand3Click()
{
    endProgram();
}

// "EVALUACION"
void Form1::onCommand4Click()
{
    // Windows are reached by name, so this class needs no header for Form4; show and hide are all
    // it asks of it. The panel is not touched here, unlike in onCommand9Click.
    forms::window("Form1")->hide();
    forms::window("Form4")->show();
}

// "Monitoreo mis logros>>>>>": the three questions appear under the
// government text, for the rest of the run.
void Form1::onCommand5Click()
{
    Frame2->setVisible(true);
}

// "seguir": on to the second lesson window; this panel stays open behind.
void Form1::onCommand6Click()
{
    // Leaving the panel open decides where the reader comes back to. "VOLVER" in Form2 shows this
    // window as it stands, hence on the panel, while "INICIO" there closes the panel explicitly to
    // reach the main page.
    forms::window("Form1")->hide();
    forms::window("Form2")->show();
}

// "Volver": back to the main page as it was left.
void Form1::onCommand7Click()
{
    // Only the panel's own visibility changes. The picture last reached and an opened Frame2 are
    // found again at the next "CONTINUAR".
    Capabrevantil->setVisible(false);
}

// "Salir"
void Form1::onCommand8Click()
{
    endProgram();
}

// "Evaluación": the panel closes on the way, so the way back from the
// evaluation leads to the main page.
void Form1::onCommand9Click()
{
    // The window goes first, so the main page does not flash up as the panel closes. Hiding the
    // panel inside a hidden window still counts: Qt keeps the child's state and applies it when
    // the window is shown again.
    forms::window("Form1")->setVisible(false);
    Capabrevantil->setVisible(false);
    forms::window("Form4")->setVisible(true);
}

// The railway pictures: a click on the one shown brings the next, the fourth
// leading back to the first. Each leaves exactly one of the four visible.
void Form1::onImage3Click()
{
    // The cycle runs Image3, Image4, Image5, Image6 and back to Image3. Setting all four, not just
    // the two that change, makes the result independent of what was visible before.
    Image3->setVisible(false);
    Image4->setVisible(true);
    Image5->setVisible(false);
    Image6->setVisible(false);
}

void Form1::onImage4Click()
{
    // For a moment within the handler no picture is visible. That does not matter, since Qt
    // normally repaints only once control is back in the event loop.
    Image4->setVisible(false);
    Image6->setVisible(false);
    Image3->setVisible(false);
    Image5->setVisible(true);
}

void Form1::onImage5Click()
{
    Image5->setVisible(false);
    Image4->setVisible(false);
    Image3->setVisible(false);
    Image6->setVisible(true);
}

void Form1::onImage6Click()
{
    Image6->setVisible(false);
    Image5->setVisible(false);
    Image4->setVisible(false);
    // Closes the cycle: four clicks from the start leave the same picture showing as when the
    // window was built.
    Image3->setVisible(true);
}
