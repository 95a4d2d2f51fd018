// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/form2.h"

#include "forms/accessible.h"
#include "forms/instances.h"
#include "forms/program.h"
#include "lessons/form1.h"
#include "lessons/texts.h"

using namespace forms;
using lessons::text;

namespace {
// These three cover most of the controls below; the exceptions build their Font in place. They are
// local to this source file, so changing sans12 here leaves the first window as it is.
const Font sans12{"MS Sans Serif", 12, Bold};
const Font sans13{"MS Sans Serif", 13.5, Bold};
const Font sans18{"MS Sans Serif", 18, Bold};
}  // namespace

// The title given here lasts until onCommand2Click replaces it. As in Form1, all controls of both
// pages are created during construction, and the handlers only change their state or switch
// windows.
Form2::Form2() : Window("Form2", "Aplicativo histórico - I Educativa Bermeloro", 0x00C0FFC0, 16860, 10575)
{
    // Shown as soon as it is built, by the first window's "seguir".
    makeScreenReadyWhileBuilt();
    // The builders fill the control pointers, which have no value before, so they must precede the
    // keyboard order, the names and the connects.
    buildPanel();
    buildMainPage();
    // Text3 stands between Command7 and Command8 on purpose: once Command7 has revealed them,
    // moving forward leads from that button to the questions and then to the buttons that
    // continue. Command6, the way back, comes before the panel's text.
    setKeyboardOrder({Text1, Command1, Command2, Command3, Command4, Command5, Command6, Text2, Command7, Text3,
                      Command8, Command9, Command10, Command11});

    // What a screen reader calls the controls that show no name of their own.
    nameBy(this, "Text1", "Label1");
    // Text3 is not paired with a label because it carries its own accessibleName from the builder.
    // As in Form1, the strings must match the .name values.
    nameBy(this, "Text2", "Label9");

    // Command4 "SALIR" of the main page is bound to nothing: pressing it does nothing.
    connect(Command1, &QPushButton::clicked, this, &Form2::onCommand1Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::onCommand2Click);
    connect(Command3, &QPushButton::clicked, this, &Form2::onCommand3Click);
    connect(Command5, &QPushButton::clicked, this, &Form2::onCommand5Click);
    // From here on the connections belong to the panel. Apart from Command7, these buttons stay
    // hidden until onCommand7Click reveals them, but they are wired from the start.
    connect(Command6, &QPushButton::clicked, this, &Form2::onCommand6Click);
    connect(Command7, &QPushButton::clicked, this, &Form2::onCommand7Click);
    connect(Command8, &QPushButton::clicked, this, &Form2::onCommand8Click);
    connect(Command9, &QPushButton::clicked, this, &Form2::onCommand9Click);
    connect(Command10, &QPushButton::clicked, this, &Form2::onCommand10Click);
    connect(Command11, &QPushButton::clicked, this, &Form2::onCommand11Click);
}

// Builds the second page in its opening state: the text, the church, the portrait and Command7 are
// visible, while the questions, both outlines and the other buttons wait for onCommand7Click. A
// control added in the hidden state needs a matching line in that handler.
void Form2::buildPanel()
{
    // Parent of the whole second page, hidden so that the window opens on the main page. Its
    // position and size are those of the page, and its children count their positions from its
    // corner.
    Capa1 = frame(this, {.name = "Capa1", .left = 0, .top = 120, .width = 16215, .height = 10575, .visible = false,
                         .caption = "La Regeneración", .back = 0x0080FF80, .font = sans13});

    // The five buttons of this column all start hidden, so the panel offers no button that leaves
    // it until Command7 has been pressed. They overlap by 15 units: Command10 ends at 3360 + 735 =
    // 4095 and this one starts at 4080.
    Command11 = commandButton(Capa1, {.name = "Command11", .left = 14160, .top = 4080, .width = 1695, .height = 735,
                                      .visible = false, .caption = "EVALUACIÓN", .back = 0x0000FFFF, .font = sans12,
                                      .graphical = true});
    Command10 = commandButton(Capa1, {.name = "Command10", .left = 14160, .top = 3360, .width = 1695, .height = 735,
                                      .visible = false, .caption = "SALIR", .back = 0x000080FF, .font = sans12,
                                      .graphical = true});
    Command9 = commandButton(Capa1, {.name = "Command9", .left = 14160, .top = 2640, .width = 1695, .height = 735,
                                     .visible = false, .caption = "INICIO", .back = 0x000000FF, .font = sans12,
                                     .graphical = true});
    Command8 = commandButton(Capa1, {.name = "Command8", .left = 14160, .top = 2040, .width = 1695, .height = 615,
                                     .visible = false, .caption = "CONTINUAR", .back = 0x000080FF, .font = sans12,
                                     .graphical = true});
    // The questions sit in a locked box with neither border nor scroll bars, so a longer text
    // would need a taller box. The line breaks are part of the string. With no label beside it,
    // the box gets its spoken name from accessibleName.
    Text3 = textBox(Capa1, {.name = "Text3", .left = 10800, .top = 6960, .width = 4335, .height = 2055,
                            .visible = false,
                            .caption = "1-Por qué los liberales y conservadores se unieron \r\n"
                                       "para apoyar a Velandro?\r\n"
                                       "2-En qué consistió la Regeneración?\r\n",
                            .back = 0x00808000, .fore = 0x00FFFFFF, .font = sans13, .border = Border::None,
                            .locked = true, .scrollBars = ScrollBars::None, .accessibleName = "Preguntas de monitoreo"});
    // The only panel button visible at first. It joins the bottom of Text2, 1320 + 6495 = 7815,
    // with the usual overlap of 15 units, and has the same width.
    Command7 = commandButton(Capa1, {.name = "Command7", .left = 720, .top = 7800, .width = 6375, .height = 1215,
                                     .caption = "Monitoreo mis logros<<<<<<<<", .back = 0x00FF8080, .font = sans13,
                                     .graphical = true});
    Text2 = textBox(Capa1, {.name = "Text2", .left = 720, .top = 1320, .width = 6375, .height = 6495,
                            .caption = text("form2-text2"), .back = 0x0080FFFF, .font = sans12,
                            .locked = true, .scrollBars = ScrollBars::Vertical});
    Command6 = commandButton(Capa1, {.name = "Command6", .left = 14160, .top = 1440, .width = 1695, .height = 615,
                                     .visible = false, .caption = "VOLVER", .back = 0x0000FFFF, .font = sans13,
                                     .graphical = true});
    // Asks about the portrait, so it is hidden together with Image6. Label11 then appears in
    // nearly the same place: this one starts at 7440 across and 7800 down, that one at 7320 and
    // 7440.
    Label12 = label(Capa1, {.name = "Label12", .left = 7440, .top = 7800, .width = 3375, .height = 975,
                            .caption = "¿Sabes cómo se llama el personaje de la izquierda?", .back = Transparent,
                            .fore = 0x00FF0000, .font = sans12});
    // Frame for the church picture. It spans 7200 to 14055 across and 1320 to 6495 down, around
    // Image5 at 7440 to 13935 and 1440 to 6375, so moving the picture means moving this outline
    // too.
    Shape2 = shape(Capa1, {.name = "Shape2", .left = 7200, .top = 1320, .width = 6855, .height = 5175,
                           .visible = false, .borderWidth = 8, .borderColour = 0x000040C0});
    // Drawn round Label11 with 120 units to spare on the left and right: 7200 to 10215 against
    // 7320 to 10095. Colours keep red in the lowest byte, so 0x000000FF is pure red and 0x00FF0000
    // would be blue.
    Shape1 = shape(Capa1, {.name = "Shape1", .left = 7200, .top = 7440, .width = 3015, .height = 1455,
                           .visible = false, .borderWidth = 5, .borderColour = 0x000000FF});
    Label11 = label(Capa1, {.name = "Label11", .left = 7320, .top = 7440, .width = 2775, .height = 1335,
                            .visible = false,
                            .caption = "¿Qué situaciones sociales llevaron al movimiento de la Regeneración?",
                            .back = Transparent, .font = sans12});
    // Shares its area with Text3, which covers 10800 to 15135 across and 6960 to 9015 down. The
    // two are therefore swapped, never meant to be seen together.
    Image6 = imageBox(Capa1, {.name = "Image6", .left = 10920, .top = 7320, .width = 1815, .height = 1935,
                              .border = Border::Single,
                              .tooltip = "Velandro, Presidente de Colombia. Se distinguió por la creación de la "
                                         "Constitución de 1886.",
                              .picture = "form2-image6"});
    // Has to go when the questions appear: it reaches 7080 + 7095 = 14175 across and 6600 + 855 =
    // 7455 down, which runs into Text3, starting at 10800 and 6960.
    Label10 = label(Capa1, {.name = "Label10", .left = 7080, .top = 6600, .width = 7095, .height = 855,
                            .caption = "Iglesia de San Francisco en Cali. El movimiento de la Regeneración  "
                                       "favoreció las relaciones entre la Iglesia y el Estado.",
                            .back = Transparent, .fore = 0x000040C0, .font = sans12});
    Label9 = label(Capa1, {.name = "Label9", .left = 840, .top = 600, .width = 7935, .height = 495,
                           .caption = "Consecuencias de la Constitución de Rionegro", .back = 0x000080FF,
                           .font = sans13, .centred = true});
    Label8 = label(Capa1, {.name = "Label8", .left = 8760, .top = 600, .width = 7095, .height = 495,
                           .caption = "CONCEPTUALIZACIÓN", .back = 0x00404040, .fore = 0x00FFFF00, .font = sans13,
                           .centred = true});
    // The tooltip set here is only the first one; onCommand7Click replaces it with a slightly
    // different wording.
    Image5 = imageBox(Capa1, {.name = "Image5", .left = 7440, .top = 1440, .width = 6495, .height = 4935,
                              .noDrop = true, .tooltip = "Iglesia de San Francisco en Cali",
                              .picture = "form2-image5"});
}

// Builds the first page as direct children of the window. Frame1 is the one control here that
// starts hidden.
void Form2::buildMainPage()
{
    // Last in a row of four that overlap by 15 units each. The row starts at 6000 and ends at
    // 10440 + 2415 = 12855, the same span as Command1 above it, 6000 + 6855, so a change in one
    // width has to be balanced in another.
    Command5 = commandButton(this, {.name = "Command5", .left = 10440, .top = 9480, .width = 2415, .height = 735,
                                    .caption = "EVALUACION", .back = 0x0000FFFF, .font = sans12, .graphical = true});
    Command4 = commandButton(this, {.name = "Command4", .left = 9000, .top = 9480, .width = 1455, .height = 735,
                                    .caption = "SALIR", .back = 0x000000FF, .font = sans12, .graphical = true});
    Command3 = commandButton(this, {.name = "Command3", .left = 7680, .top = 9480, .width = 1335, .height = 735,
                                    .caption = "VOLVER", .back = 0x000080FF, .font = sans12, .graphical = true});
    Command2 = commandButton(this, {.name = "Command2", .left = 6000, .top = 9480, .width = 1695, .height = 735,
                                    .caption = "CONTINUAR", .back = 0x00FFFF00, .font = sans12, .graphical = true});
    // Its rectangle runs from 480 to 6015 across and so contains that of Image2, 600 to 5175, with
    // the same top and height. The questions thus fit where the coat of arms was.
    Frame1 = frame(this, {.name = "Frame1", .left = 480, .top = 5760, .width = 5535, .height = 4575, .visible = false,
                          .caption = "Preguntas de monitoreo", .back = 0x0000FF00, .fore = 0x000000C0,
                          .font = {"MS Sans Serif", 9.75, Bold}});
    // The labels repeat the green of Frame1 instead of being transparent, so a new frame colour
    // has to be set in all three as well.
    Label5 = label(Frame1, {.name = "Label5", .left = 120, .top = 3000, .width = 4815, .height = 1095,
                            .caption = "3. ¿Qué consecuencias trajo al país la aplicación de la Constitución de "
                                       "Rionegro?",
                            .back = 0x0000FF00, .fore = 0x00000000, .font = sans12});
    Label4 = label(Frame1, {.name = "Label4", .left = 120, .top = 1440, .width = 4935, .height = 1215,
                            .caption = "2. ¿Qué medidas de la Constitución de 1863 considero favorables para el "
                                       "desarrollo del país?",
                            .back = 0x0000FF00, .fore = 0x00000000, .font = sans12});
    Label3 = label(Frame1, {.name = "Label3", .left = 120, .top = 480, .width = 4695, .height = 975,
                            .caption = "1. ¿Como actuó el gobierno de Lutesca?", .back = 0x0000FF00,
                            .fore = 0x00000000, .font = sans12});
    Command1 = commandButton(this, {.name = "Command1", .left = 6000, .top = 8040, .width = 6855, .height = 1455,
                                    .caption = "Monitoreo mis logros<<<<", .back = 0x0000FF00, .font = sans13,
                                    .graphical = true});
    Text1 = textBox(this, {.name = "Text1", .left = 6000, .top = 1080, .width = 6975, .height = 6975,
                           .caption = text("form2-text1"), .back = 0x00C0FFFF, .fore = 0x00404040, .font = sans12,
                           .locked = true, .scrollBars = ScrollBars::Vertical});
    Label7 = label(this, {.name = "Label7", .left = 13080, .top = 5400, .width = 2775, .height = 2295,
                          .caption = "Bajo su gobierno, Brevantil le dio al país la Constitución de 1863, expedida "
                                     "en Rionegro",
                          .back = Transparent, .font = {"MS Sans Serif", 13.5, Regular}});
    Label6 = label(this, {.name = "Label6", .left = 480, .top = 3120, .width = 5535, .height = 2655,
                          .caption = "Observa cómo eran los símbolos patrios durante la época de los Estados Unidos "
                                     "de Colombia. Lee con cuidado el contenido del texto de la parte central. Trata "
                                     "de responder las preguntas de monitoreo antes de continuar o de realizar la "
                                     "Evaluación. Si quieres volver a la página anterior, haz click en Volver.",
                          .back = Transparent, .fore = 0x00000000, .font = sans12});
    // The pictures on this page have neither caption nor tooltip, so accessibleName is the one
    // description given for them. A replaced picture needs a new description.
    Image4 = imageBox(this, {.name = "Image4", .left = 3360, .top = 1080, .width = 2655, .height = 2055,
                             .picture = "form2-image4",
                             .accessibleName = "Muñecos dispuestos como un salón de clase: la maestra y tres alumnos"});
    Label2 = label(this, {.name = "Label2", .left = 720, .top = 1080, .width = 2655, .height = 2055,
                          .caption = "La Constitución de Rionegro ", .back = Transparent, .font = sans18});
    Label1 = label(this, {.name = "Label1", .left = 4320, .top = 240, .width = 8295, .height = 615,
                          .caption = "Relaciones con la historia y la cultura ", .back = Transparent, .font = sans18,
                          .centred = true});
    Image3 = imageBox(this, {.name = "Image3", .left = 13080, .top = 7680, .width = 2775, .height = 2535,
                             .picture = "form2-image3", .accessibleName = "Bandera de los Estados Unidos de Colombia"});
    Image2 = imageBox(this, {.name = "Image2", .left = 600, .top = 5760, .width = 4575, .height = 4575,
                             .picture = "form2-image2", .accessibleName = "Escudo de los Estados Unidos de Colombia"});
    Image1 = imageBox(this, {.name = "Image1", .left = 13080, .top = 960, .width = 2775, .height = 4335,
                             .border = Border::Single, .picture = "form2-image1",
                             .accessibleName = "Retrato de un hombre mayor de pie, con el brazo apoyado en una urna"});
}

// "Monitoreo mis logros<<<<": the three questions take the place of the coat
// of arms, for the rest of the run.
void Form2::onCommand1Click()
{
    // No handler in this class shows Image2 again, which makes the swap final for this window.
    // Repeating the click sets the same values.
    Image2->setVisible(false);
    Frame1->setVisible(true);
}

// "CONTINUAR": the panel covers the page, and the title bar changes for good.
void Form2::onCommand2Click()
{
    // The main page stays visible underneath, so onCommand6Click only has to close the panel. The
    // new title is not put back there.
    Capa1->setVisible(true);
    setWindowTitle("Historia de Colombia");
}

// "VOLVER": back to the first window, as it was left.
void Form2::onCommand3Click()
{
    // The panel of Form1 is left alone. After "seguir", which leaves it open, the reader therefore
    // lands on the second page of the first window and not on its main page.
    forms::window("Form1")->setVisible(true);
    forms::window("Form2")->setVisible(false);
}

// "EVALUACION"
void Form2::onCommand5Click()
{
    // Both windows are found by name and only shown or hidden, so the header of Form4 is not
    // needed here.
    forms::window("Form2")->hide();
    forms::window("Form4")->show();
}

// Panel "VOLVER": the main page shows again; the panel keeps its state.
void Form2::onCommand6Click()
{
    // The questions, outlines and buttons already revealed keep their own visibility inside the
    // hidden panel and are there again after the next "CONTINUAR".
    Capa1->setVisible(false);
}

// "Monitoreo mis logros<<<<<<<<": the two questions replace the portrait, the
// red-framed question replaces the portrait's, the church gets its frame and
// its new tooltip, and the way on opens. The main page's questions are
// revealed too. Every step sets a fixed value, so a second click changes
// nothing.
void Form2::onCommand7Click()
{
    // Text3 takes the area of Image6, so these two lines belong together. The handler then handles
    // the other pairs in the same way: whatever would overlap a revealed control is hidden in the
    // same click.
    Text3->setVisible(true);
    Image6->setVisible(false);
    Label11->setVisible(true);
    Shape1->setVisible(true);
    Label10->setVisible(false);
    // Frame1 lies on the main page, outside Capa1, so this change is not seen until the panel is
    // closed with Command6.
    Frame1->setVisible(true);
    // These five lines open every exit of the panel at once: back, on, home, end and evaluation. A
    // new exit button that starts hidden would need its line here.
    Command6->setVisible(true);
    Command8->setVisible(true);
    Command9->setVisible(true);
    Command10->setVisible(true);
    Command11->setVisible(true);
    Image5->setToolTip("Iglesia de San Francisco, en Cali");
    Shape2->setVisible(true);
    Label12->setVisible(false);
}

// Panel "CONTINUAR": on to the third window; this one keeps its panel open.
void Form2::onCommand8Click()
{
    // Capa1 is not closed on the way out, in contrast to onCommand9Click in Form1, which closes
    // its panel before the evaluation.
    forms::window("Form2")->hide();
    forms::window("Form3")->show();
}

// "INICIO": home to the first window's main page, whichever page it was left on.
void Form2::onCommand9Click()
{
    forms::window("Form2")->hide();
    forms::window("Form1")->show();
    // The typed lookup is needed because Capabrevantil is a member of Form1, not of the general
    // window type; this is what form1.h is included for. Without this line the first window would
    // reopen on its second page after "seguir". Questions already opened on its main page stay
    // open.
    forms::window<Form1>("Form1")->Capabrevantil->setVisible(false);
}

// Panel "SALIR"
void Form2::onCommand10Click()
{
    endProgram();
}

// "EVALUACIÓN"
void Form2::onCommand11Click()
{
    // Does the same as onCommand5Click on the main page, except that the panel is open when the
    // reader leaves and is not closed here.
    forms::window("Form2")->hide();
    forms::window("Form4")->show();
}
