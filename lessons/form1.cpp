#include "lessons/form1.h"

#include "app/windows.h"
#include "evaluation/form4.h"
#include "forms/program.h"

using namespace forms;

namespace {
const Font sans12{"MS Sans Serif", 12, Bold};
}

Form1::Form1()
    : Window("Form1", "Aplicativo de historia en el grado quinto de la Institución educativa Bermeloro", 0x0080C0FF,
             16695, 10995)
{
    buildPanel();
    buildMainPage();
    setKeyboardOrder({Text1, Command1, Command2, Command3, Command4});

    connect(Command1, &QPushButton::clicked, this, &Form1::onCommand1Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::onCommand2Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::onCommand3Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::onCommand4Click);
}

void Form1::buildPanel()
{
    Capabrevantil = frame(this, {.name = "Capabrevantil", .left = 240, .top = 120, .width = 16215, .height = 10935,
                                 .visible = false, .caption = "Relaciones con la historia y la cultura  ",
                                 .back = 0x00C0FFC0, .fore = 0x00404040, .font = sans12});
}

void Form1::buildMainPage()
{
    Command4 = commandButton(this, {.name = "Command4", .left = 13440, .top = 8880, .width = 1815, .height = 1455,
                                    .caption = "EVALUACION", .back = 0x000080FF, .font = sans12, .graphical = true});
    Command3 = commandButton(this, {.name = "Command3", .left = 13440, .top = 8160, .width = 1815, .height = 735,
                                    .caption = "SALIR", .back = 0x000000FF, .font = sans12, .graphical = true});
    Command2 = commandButton(this, {.name = "Command2", .left = 13440, .top = 7440, .width = 1815, .height = 735,
                                    .caption = "CONTINUAR", .back = 0x0080FF80, .font = sans12, .graphical = true});
    Command1 = commandButton(this, {.name = "Command1", .left = 1080, .top = 8880, .width = 6855, .height = 1455,
                                    .caption = "MONITOREO MIS CONOCIMIENTOS", .back = 0x0080FF80, .font = sans12,
                                    .graphical = true});
    Frame1 = frame(this, {.name = "Frame1", .left = 7920, .top = 7440, .width = 5535, .height = 2895, .visible = false,
                          .caption = "Preguntas de monitoreo", .back = 0x0080FF80, .fore = 0x00404040,
                          .font = {"MS Sans Serif", 9.75, Bold}});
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
                           .centred = true, .multiLine = true, .locked = true,
                           .scrollBars = ScrollBars::Vertical});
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
                          .fore = 0x00404040, .font = sans12, .border = true});
    Label3 = label(this, {.name = "Label3", .left = 7920, .top = 6720, .width = 7335, .height = 735,
                          .caption = "Campamento de la Comisión Corográfica en Yarumito. Acuarela de Ulbredo",
                          .font = sans12});
    Image1 = imageBox(this, {.name = "Image1", .left = 7920, .top = 1800, .width = 7335, .height = 4935,
                             .border = true, .noDrop = true,
                             .tooltip = "Campamento de la Comisión Corográfica en Yarumito. Acuarela de Ulbredo",
                             .picture = "form1-image1"});
    Label2 = label(this, {.name = "Label2", .left = 1080, .top = 360, .width = 6855, .height = 735,
                          .caption = "Cuáles fueron las reformas de medio siglo (1850)", .back = 0x008080FF,
                          .font = {"MS Sans Serif", 13.5, Bold}, .border = true});
    Label1 = label(this, {.name = "Label1", .left = 7920, .top = 360, .width = 7335, .height = 735,
                          .caption = "Conceptualización", .back = 0x00404040, .fore = 0x000080FF,
                          .font = {"MS Sans Serif", 18, Bold}, .centred = true});
}

// "MONITOREO MIS CONOCIMIENTOS": the three questions take the place of the
// slavery picture, for the rest of the run.
void Form1::onCommand1Click()
{
    Frame1->setVisible(true);
    Image2->setVisible(false);
}

// "CONTINUAR": the inner panel covers the page.
void Form1::onCommand2Click()
{
    app::form1()->Capabrevantil->setVisible(true);
}

// "SALIR"
void Form1::onCommand3Click()
{
    endProgram();
}

// "EVALUACION"
void Form1::onCommand4Click()
{
    app::form1()->hide();
    app::form4()->show();
}
