// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/form3.h"

#include "forms/accessible.h"
#include "forms/instances.h"
#include "forms/program.h"
#include "lessons/texts.h"

using namespace forms;
using lessons::text;

namespace {
// Builds the third lesson window and answers its clicks. The constructor creates the inner panel
// and the main page at fixed places, then sets the keyboard order, names the text boxes for screen
// readers and connects the signals, all of which need the controls to exist. The handlers keep no
// variables of their own: the state of the window is just which controls are visible, and it
// outlasts hiding the window. Moves to another window fetch both windows by name; moves inside
// this one switch visibility.
const Font sans975{"MS Sans Serif", 9.75, Bold};
const Font sans12{"MS Sans Serif", 12, Bold};
const Font sans135{"MS Sans Serif", 13.5, Bold};
const Font arialUnicode12{"@Arial Unicode MS", 12, Bold};
const Font franklinCond12{"Franklin Gothic Medium Cond", 12, Bold};

// The monitoring questions and the research task, as the pupil reads them in
// the box that takes the place of the picture.
const char* const monitoringQuestions =
    "1-¿Cuáles ideas de los \r\n"
    "partidos políticos eran más \r\n"
    "convenientes para el país?. \r\n"
    "Escribo mi opinión y la \r\n"
    "sustento.\r\n"
    "2-¿Por qué son importantes \r\n"
    "los partidos políticos para una \r\n"
    "sociedad?\r\n"
    "Consulta\r\n"
    "1-¿Qué partidos políticos existen en la actualidad\r\n"
    "2-Escribe el nombre de algunos de sus líderes.\r\n";
}  // namespace

// A new window opens on its main page: the panel, the questions in Text3 and the four buttons that
// go with them are built with visible = false and wait for a click.
Form3::Form3() : Window("Form3", "Aplicativo Histórico- Inst. Educativa Bermeloro- Grado Quinto", 0x00FFFFFF, 14835, 10350)
{
    // Shown as soon as it is built, by the second window's panel "CONTINUAR".
    makeScreenReadyWhileBuilt();
    // The member pointers have no value until the two builders assign them, so both must run
    // before the keyboard order and the connections below, which use the pointers.
    buildPanel();
    buildMainPage();
    // Qt passes over hidden controls on Tab, so one list can serve both pages: on a new window the
    // next control after Text2 that can take the focus is Command5, and Command1 to Command4 and
    // Text3 join in once they are shown. Check1 and Check2 have no place here, since a disabled
    // widget takes no focus.
    setKeyboardOrder({Text1, Text2, Command1, Command2, Command3, Command4, Command5, Text3, Command6, Text4, Command7,
                      Command8, Command9});

    // What a screen reader calls the controls that show no name of their own.
    nameBy(this, "Text1", "Label4");
    // Label5 stands right above Text2, ending at 3600 + 615 = 4215 where the box begins at 4200,
    // as Label4 does for Text1. The pairs are given as object names, so a control renamed in its
    // builder has to be renamed here too.
    nameBy(this, "Text2", "Label5");
    // Label10 heads Text4 in the panel. Text3 needs no such pair, because its accessibleName is
    // set where it is built.
    nameBy(this, "Text4", "Label10");

    // Each control is tied to its handler by hand. A new one needs both a method in the class and
    // a line here, as the matching names alone join nothing.
    connect(Command1, &QPushButton::clicked, this, &Form3::onCommand1Click);
    connect(Command2, &QPushButton::clicked, this, &Form3::onCommand2Click);
    connect(Command3, &QPushButton::clicked, this, &Form3::onCommand3Click);
    connect(Command4, &QPushButton::clicked, this, &Form3::onCommand4Click);
    connect(Command5, &QPushButton::clicked, this, &Form3::onCommand5Click);

    connect(Command6, &QPushButton::clicked, this, &Form3::onCommand6Click);
    connect(Command7, &QPushButton::clicked, this, &Form3::onCommand7Click);
    connect(Command8, &QPushButton::clicked, this, &Form3::onCommand8Click);
    connect(Command9, &QPushButton::clicked, this, &Form3::onCommand9Click);
    // Image2 and Image4 lead to each other, and so do Image3 and Frame1. Just the visible one of a
    // pair can be clicked, so each direction needs its own connection.
    connect(Image2, &ImageBox::clicked, this, &Form3::onImage2Click);
    connect(Image3, &ImageBox::clicked, this, &Form3::onImage3Click);
    connect(Image4, &ImageBox::clicked, this, &Form3::onImage4Click);
    connect(Frame1, &Frame::clicked, this, &Form3::onFrame1Click);
}

// Creates the panel and what it holds. A parent has to be built before its children, so
// Capagondalbe comes first, Frame2 before its check boxes and Frame1 before its labels. A child's
// left and top count from its parent's corner: Check1 at 120, 360 is inside Frame2, not near the
// corner of the window.
void Form3::buildPanel()
{
    // The panel spans 360 to 14895 across and 120 to 10335 down. That takes in the whole main
    // page, whose controls lie between 840 and 14895 across and between 240 and 9495 down. A main
    // page control moved outside that area would stay in view beside the open panel.
    Capagondalbe = frame(this, {.name = "Capagondalbe", .left = 360, .top = 120, .width = 14535, .height = 10215,
                                .visible = false, .caption = "Relaciones con la historia y  la cultura",
                                .back = 0x0080C0FF, .fore = 0x00404040, .font = {"@Arial Unicode MS", 14.25, Bold}});
    // Command6, Command8, Command9 and Command7 form one row from 7200 to 13695, each starting 15
    // before the end of its neighbour: this one ends at 10080 + 1935 = 12015 and Command7 starts
    // at 12000. A changed width means moving the buttons to its right.
    Command9 = commandButton(Capagondalbe, {.name = "Command9", .left = 10080, .top = 8520, .width = 1935,
                                            .height = 495, .caption = "SALIR", .font = arialUnicode12,
                                            .graphical = true});
    Command8 = commandButton(Capagondalbe, {.name = "Command8", .left = 8760, .top = 8520, .width = 1335,
                                            .height = 495, .caption = "INICIO", .back = 0x000080FF,
                                            .font = arialUnicode12, .graphical = true});
    Command7 = commandButton(Capagondalbe, {.name = "Command7", .left = 12000, .top = 8520, .width = 1695,
                                            .height = 495, .caption = "CONTINUAR", .back = 0x0000FF00,
                                            .font = sans12, .graphical = true});
    Frame2 = frame(Capagondalbe, {.name = "Frame2", .left = 7200, .top = 6600, .width = 6495, .height = 1935,
                                  .caption = "Explica", .back = 0x00FFFFFF, .fore = 0x00FF0000,
                                  .font = arialUnicode12});
    // Questions to explain, not choices: disabled, they can never be ticked.
    Check2 = checkBox(Frame2, {.name = "Check2", .left = 120, .top = 1080, .width = 6135, .height = 855,
                               .caption = "¿Por qué crees que era importante realizar un censo en el país?",
                               .back = 0x00FFFFFF, .fore = 0x00404040, .font = arialUnicode12, .enabled = false});
    Check1 = checkBox(Frame2, {.name = "Check1", .left = 120, .top = 360, .width = 6135, .height = 735,
                               .caption = "¿Cuál era el principal objetivo de la Constitución de 1843?",
                               .back = 0x00FFFFFF, .fore = 0x00404040, .font = arialUnicode12, .enabled = false});
    // Locked keeps the pupil from changing the text, while the scroll bar still lets a text taller
    // than the box be read to its end.
    Text4 = textBox(Capagondalbe, {.name = "Text4", .left = 7440, .top = 1200, .width = 6255, .height = 5295,
                                   .caption = text("form3-text4"), .back = 0x0080FF80, .fore = 0x00000000,
                                   .font = sans12, .locked = true,
                                   .scrollBars = ScrollBars::Vertical});
    Command6 = commandButton(Capagondalbe, {.name = "Command6", .left = 7200, .top = 8520, .width = 1575,
                                            .height = 495, .caption = "VOLVER", .back = 0x008080FF,
                                            .font = sans12, .graphical = true});
    // Has the same place and size as Image3 but starts hidden. The two click handlers keep one of
    // them in view, so a change to one rectangle has to be made to the other.
    Frame1 = frame(Capagondalbe, {.name = "Frame1", .left = 3120, .top = 6720, .width = 3855, .height = 2775,
                                  .visible = false, .caption = "Preguntas de monitoreo", .back = 0x0080FF80,
                                  .font = {"Franklin Gothic Medium Cond", 9.75, Bold},
                                  .tooltip = "Haz click para ver la casa de Esbardo"});
    // Label12 and Label13 are children of Frame1, so Qt shows and hides them with it and no
    // handler has to mention them.
    Label13 = label(Frame1, {.name = "Label13", .left = 120, .top = 1200, .width = 3495, .height = 855,
                             .caption = "2-¿Qué autoridades de la Nueva Granada perdieron autoridad con la "
                                        "Constitución de 1843?",
                             .back = 0x0080FF80, .font = sans975, .noDrop = true});
    Label12 = label(Frame1, {.name = "Label12", .left = 240, .top = 480, .width = 3495, .height = 495,
                             .caption = "1-Explico por qué surgió la Constitución de 1843.", .back = 0x0080FF80,
                             .font = sans975, .noDrop = true, .tooltip = "click para ver la casa de Esbardo"});
    // Built hidden on the rectangle of Image2, so that swapping the two looks like one picture
    // changing in place.
    Image4 = imageBox(Capagondalbe,
                      {.name = "Image4", .left = 480, .top = 1200, .width = 5295, .height = 5295, .visible = false,
                       .tooltip = "EL PEON Y EL CAPATAZ: Zambreto: Haz click para ver otra imagen",
                       .picture = "form3-image4"});
    Shape4 = shape(Capagondalbe, {.name = "Shape4", .left = 480, .top = 6600, .width = 2535, .height = 3015,
                                  .borderWidth = 5, .borderColour = system(WindowText)});
    // Sits 120 inside Shape4 on each side; on the right, for example, the label ends at 600 + 2295
    // = 2895 and the outline at 480 + 2535 = 3015.
    Label14 = label(Capagondalbe, {.name = "Label14", .left = 600, .top = 6720, .width = 2295, .height = 2775,
                                   .caption = "Haz click en la imagen para ver las preguntas de monitoreo. Si "
                                              "quieres volver a ver la imagen, búscala  dentro del mismo cuadro",
                                   .back = 0x0080FF80, .font = sans975});
    // The outline around Image3 and Frame1, also 120 clear of them: it runs from 3000 to 7095
    // across, they from 3120 to 6975. It stays put while the two take turns.
    Shape3 = shape(Capagondalbe, {.name = "Shape3", .left = 3000, .top = 6600, .width = 4095, .height = 3015,
                                  .borderWidth = 5, .borderColour = 0x00404040});
    Image3 = imageBox(Capagondalbe, {.name = "Image3", .left = 3120, .top = 6720, .width = 3855, .height = 2775,
                                     .border = Border::Single,
                                     .tooltip = "Casa donde nació Esbardo hax clic para ver las preguntas",
                                     .picture = "form3-image3"});
    // Fills the column between the paintings and Text4: it runs from 5760 to 7455, while Image2
    // ends at 5775 and Text4 starts at 7440.
    Label11 = label(Capagondalbe, {.name = "Label11", .left = 5760, .top = 1200, .width = 1695, .height = 5295,
                                   .caption = "En el censo de 1843 se pudo establecer cómo estaba  distribuida la "
                                              "propiedad y la producción económica del país.",
                                   .back = 0x0000C000, .font = sans135, .border = Border::Single});
    Image2 = imageBox(Capagondalbe,
                      {.name = "Image2", .left = 480, .top = 1200, .width = 5295, .height = 5295,
                       .border = Border::Single,
                       .tooltip = "Pastoval: Campesina vendedora de rosas. HAZ CILCK PARA VER OTRA IMAGEN",
                       .picture = "form3-image2"});
    Label10 = label(Capagondalbe, {.name = "Label10", .left = 5760, .top = 720, .width = 7935, .height = 495,
                                   .caption = "El gobierno de Gondalbe (1841-1845)", .back = 0x00404040,
                                   .fore = 0x00FFFFFF, .font = {"@Arial Unicode MS", 14.25, Bold},
                                   .centred = true});
    Label9 = label(Capagondalbe, {.name = "Label9", .left = 480, .top = 720, .width = 5295, .height = 495,
                                  .caption = "Conceptualización", .back = 0x0000C000, .fore = 0x00404040,
                                  .font = {"@Arial Unicode MS", 15.75, Bold}, .centred = true});
}

// Creates the controls that are children of the window itself, beside the panel and not in it.
// Opening the panel therefore does not hide them, and closing it needs no step to bring them back.
void Form3::buildMainPage()
{
    // Runs from 3720 to 8295 down, over the places of Image1 and Label6 and within the 3600 to
    // 8415 of their outlines, so those four have to go when it shows. No label heads it, so it
    // brings its own accessibleName.
    Text3 = textBox(this, {.name = "Text3", .left = 6120, .top = 3720, .width = 4335, .height = 4575,
                           .visible = false, .caption = QString::fromUtf8(monitoringQuestions), .font = sans135,
                           .locked = true, .scrollBars = ScrollBars::Vertical,
                           .accessibleName = "Preguntas de monitoreo"});
    // Stays visible after its click. A second click sets the same visibilities again and changes
    // nothing.
    Command5 = commandButton(this, {.name = "Command5", .left = 1440, .top = 8280, .width = 3735, .height = 975,
                                    .caption = "monitoreo mis logros>>>>", .back = 0x0080FF80,
                                    .font = {"Franklin Gothic Medium", 14.25, Bold}, .graphical = true});
    // Command1 to Command4 wait hidden within the band of Label8, which runs from 4920 to 14775
    // across and 8400 to 9495 down; the row itself runs from 5040 to 11520 + 2295 = 13815 and from
    // 8520 to 9255.
    Command4 = commandButton(this, {.name = "Command4", .left = 11520, .top = 8520, .width = 2295, .height = 735,
                                    .visible = false, .caption = "EVALUACIÓN", .back = 0x0000C000, .font = sans12,
                                    .graphical = true});
    Command3 = commandButton(this, {.name = "Command3", .left = 8880, .top = 8520, .width = 2655, .height = 735,
                                    .visible = false, .caption = "SALIR", .back = 0x000000FF, .font = sans12,
                                    .graphical = true});
    Command2 = commandButton(this, {.name = "Command2", .left = 6600, .top = 8520, .width = 2295, .height = 735,
                                    .visible = false, .caption = "CONTINUAR", .back = 0x000080FF, .font = sans12,
                                    .graphical = true});
    Command1 = commandButton(this, {.name = "Command1", .left = 5040, .top = 8520, .width = 1575, .height = 735,
                                    .visible = false, .caption = "VOLVER", .back = 0x008080FF, .font = sans12,
                                    .graphical = true});
    // Neither this box nor Text1 asks for scroll bars, unlike Text3 and Text4, so a lesson text
    // that grows has to be checked against the height of 4215.
    Text2 = textBox(this, {.name = "Text2", .left = 10680, .top = 4200, .width = 4095, .height = 4215,
                           .caption = text("form3-text2"), .back = 0x0080FF80, .font = franklinCond12,
                           .locked = true});
    Text1 = textBox(this, {.name = "Text1", .left = 1200, .top = 4200, .width = 4815, .height = 4215,
                           .caption = text("form3-text1"), .back = 0x0080FF80, .font = franklinCond12,
                           .locked = true});
    Label8 = label(this, {.name = "Label8", .left = 4920, .top = 8400, .width = 9855, .height = 1095,
                          .caption = text("form3-label8"), .back = 0x0080FF80, .fore = 0x00000000,
                          .font = {"Franklin Gothic Medium Cond", 14.25, Bold}, .border = Border::Single});
    Label7 = label(this, {.name = "Label7", .left = 960, .top = 240, .width = 11415, .height = 495,
                          .caption = "Historia del siglo XIX-Institución educativa Bermeloro - grado quinto",
                          .back = Transparent, .fore = 0x00000000, .font = sans975});
    Shape2 = shape(this, {.name = "Shape2", .left = 6120, .top = 6720, .width = 4455, .height = 1695,
                          .borderWidth = 5, .borderColour = system(WindowText)});
    Shape1 = shape(this, {.name = "Shape1", .left = 6120, .top = 3600, .width = 4455, .height = 3135,
                          .borderWidth = 6, .borderColour = 0x00800000});
    Label6 = label(this, {.name = "Label6", .left = 6240, .top = 6840, .width = 4335, .height = 1455,
                          .caption = "Los partidos políticos liberal y conservador se originaron a  partir de las "
                                     "diferencias que tenían con relación a las ideas coloniales",
                          .back = 0x008080FF, .fore = 0x00000000, .font = sans12, .border = Border::Single});
    Label5 = label(this, {.name = "Label5", .left = 10680, .top = 3600, .width = 4215, .height = 615,
                          .caption = "Ideas del partido liberal", .back = 0x000000FF, .fore = 0x0000FFFF,
                          .font = sans135, .border = Border::Single});
    Label4 = label(this, {.name = "Label4", .left = 840, .top = 3600, .width = 5175, .height = 615,
                          .caption = "Ideas del partido conservador", .back = 0x00FF0000, .fore = 0x0000FF00,
                          .font = sans135, .border = Border::Single});
    Label3 = label(this, {.name = "Label3", .left = 960, .top = 1680, .width = 13815, .height = 1935,
                          .caption = text("form3-label3"), .back = 0x000080FF, .fore = 0x00FFFFFF, .font = sans12,
                          .border = Border::Single});
    Label2 = label(this, {.name = "Label2", .left = 960, .top = 960, .width = 7335, .height = 735,
                          .caption = " El origen de los partidos políticos", .back = 0x000000FF, .fore = 0x00FFFFFF,
                          .font = {"@Arial Unicode MS", 15.75, Bold}, .border = Border::Single, .centred = true});
    Label1 = label(this, {.name = "Label1", .left = 8280, .top = 960, .width = 6495, .height = 735,
                          .caption = "Conceptualización", .back = 0x00FF0000, .fore = 0x00FFFFFF,
                          .font = {"@Arial Unicode MS", 14.25, Bold}, .border = Border::Single, .centred = true});
    Image1 = imageBox(this, {.name = "Image1", .left = 6240, .top = 3600, .width = 4215, .height = 3135,
                             .border = Border::Single, .noDrop = true,
                             .tooltip = "La Iglesia tuvo mucha importancia en las ideas de los partidos políticos",
                             .picture = "form3-image1"});
}

// "monitoreo mis logros>>>>": the questions and the research task take the
// place of the picture block, and the four ways on take the place of the
// bottom band, for the rest of the run.
void Form3::onCommand5Click()
{
    // Clears the middle column, whose place Text3 takes: the picture, the text under it and the
    // two outlines.
    Image1->setVisible(false);
    Label6->setVisible(false);
    Shape1->setVisible(false);
    Shape2->setVisible(false);
    Text3->setVisible(true);
    // Until this click the four buttons are hidden, so the pupil has to open the monitoring
    // questions before the main page offers a button to another page or out of the program.
    Command1->setVisible(true);
    Command2->setVisible(true);
    Command3->setVisible(true);
    Command4->setVisible(true);
    // Label8 shares its place with the row of buttons, so it goes as they come. No handler here
    // brings it back.
    Label8->setVisible(false);
}

// "VOLVER": back to the second lesson window, as it was left.
void Form3::onCommand1Click()
{
    // Hiding is not closing: the window object and the visibility of each control stay, so the
    // next show() finds the questions and the four buttons still there.
    forms::window("Form3")->hide();
    forms::window("Form2")->show();
}

// "CONTINUAR": the inner panel covers the page.
void Form3::onCommand2Click()
{
    // This one flag is the whole switch. The main page keeps its state beneath, so onCommand6Click
    // has just the flag to set back.
    Capagondalbe->setVisible(true);
}

// "SALIR"
void Form3::onCommand3Click()
{
    // The name resolves to forms::endProgram through the using directive at the top.
    endProgram();
}

// "EVALUACIÓN"
void Form3::onCommand4Click()
{
    // For a widget, setVisible(false) does the same as the hide() in the other handlers. The panel
    // is left alone, so the window returns on the main page if the panel was closed.
    forms::window("Form3")->setVisible(false);
    forms::window("Form4")->show();
}

// Panel "VOLVER": the main page shows again as it was left.
void Form3::onCommand6Click()
{
    // Hiding the panel leaves its children's own flags alone: if Image4 and Frame1 were in view,
    // the next opening shows them again and not Image2 and Image3.
    Capagondalbe->setVisible(false);
}

// Panel "CONTINUAR": on to the evaluation; the panel stays open for the next
// showing of this window.
void Form3::onCommand7Click()
{
    forms::window("Form3")->hide();
    forms::window("Form4")->show();
}

// "INICIO": home to the first lesson window, whichever of its pages it was
// left on.
void Form3::onCommand8Click()
{
    // The open panel is not closed here, so a later show() of this window starts on the panel and
    // not on the main page.
    forms::window("Form3")->hide();
    forms::window("Form1")->show();
}

// Panel "SALIR"
void Form3::onCommand9Click()
{
    endProgram();
}

// The two paintings take turns at one place.
void Form3::onImage2Click()
{
    // The build starts with Image2 visible and Image4 hidden, and each handler sets both flags, so
    // one painting is in view after every click: Image2 gives Image4, and Image4 gives Image2
    // back.
    Image4->setVisible(true);
    Image2->setVisible(false);
}

// Undoes onImage2Click flag for flag. If either handler set one picture only, both would be on at
// once or the place would go empty.
void Form3::onImage4Click()
{
    Image2->setVisible(true);
    Image4->setVisible(false);
}

// The house of Esbardo and the monitoring questions take turns at another.
void Form3::onImage3Click()
{
    // The same exchange as with the paintings, but with a frame of questions as the second
    // partner.
    Frame1->setVisible(true);
    Image3->setVisible(false);
}

// After a click on Image3 and one on Frame1 both flags are as buildPanel left them, so the pupil
// can go round as often as wanted.
void Form3::onFrame1Click()
{
    Image3->setVisible(true);
    Frame1->setVisible(false);
}
