// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/form4.h"

#include "forms/accessible.h"
#include "forms/instances.h"
#include "forms/program.h"

using namespace forms;

namespace {
// The five text faces are shared by captions in every builder, so changing one here restyles
// controls across the whole form. sans135 and sans135b are one size in two weights, so a change of
// size has to be made in both.
const Font sans825b{"MS Sans Serif", 8.25, Bold};
const Font sans975b{"MS Sans Serif", 9.75, Bold};
const Font sans12b{"MS Sans Serif", 12, Bold};
const Font sans135{"MS Sans Serif", 13.5, Regular};
const Font sans135b{"MS Sans Serif", 13.5, Bold};
// The face of the "O" and "X" marks. Its 24 points are 480 twips, at 20 twips to the point,
// against the 495 twips of height each mark label has, so a larger face has almost no room left.
const Font mark{"MS Sans Serif", 24, Regular};
}  // namespace

// Builds the controls first and only then collects them: questions_, options_, the keyboard order,
// the accessible names and the connections all rely on pointers or names that the earlier calls
// create. A new control therefore belongs above the filling of questions_. The positions and sizes
// are in twips, 1440 to the inch, and the window is 15675 by 10545 of them.
Form4::Form4() : Window("Form4", "EVALUACIÓN", 0x000080FF, 15675, 10545)
{
    // RC, RI and pr are output only. They are built disabled and nothing in this class enables
    // them, so the pupil cannot type in them, while setText() from onValidarClick() and
    // onCommand1Click() still changes what they show.
    RC = lineBox(this, {.name = "RC", .left = 12840, .top = 6240, .width = 735, .height = 615, .fore = 0x00000000,
                        .font = sans135b, .enabled = false});
    RI = lineBox(this, {.name = "RI", .left = 12840, .top = 6840, .width = 735, .height = 735, .fore = 0x00FFFFFF,
                        .font = sans135b, .enabled = false});
    pr = lineBox(this, {.name = "pr", .left = 13800, .top = 6840, .width = 1455, .height = 495, .back = 0x00FFFFFF,
                        .fore = 0x00000000, .font = {"MS Sans Serif", 24, Bold}, .enabled = false});
    // Starts disabled and becomes usable when onLoad() runs, so the pupil can leave the program
    // without grading the evaluation first.
    SALIR = commandButton(this, {.name = "SALIR", .left = 14160, .top = 8160, .width = 1095, .height = 615,
                                 .caption = "SALIR", .font = sans135, .enabled = false});
    // The order of the calls from RC down to Command1 is the keyboard order further below read
    // backwards: Command1 is created last and comes first there, RC is created first and comes
    // last. This is also why Frame3 is built apart from the other nine frames, after validar.
    // Whoever moves a call here should compare it with that list.
    buildQuestionFrames();
    validar = commandButton(this, {.name = "validar", .left = 9120, .top = 6000, .width = 1815, .height = 375,
                                   .caption = "CALIFICAR", .back = 0x000000C0, .font = sans135, .graphical = true});
    buildFrame3();
    buildMatchingQuestions();
    Command1 = commandButton(this, {.name = "Command1", .left = 12960, .top = 8160, .width = 1215, .height = 615,
                                    .caption = "Regresa", .font = sans135});
    // The pointer returned for this label and for the others with fixed text is not kept, because
    // no method changes them later. Those that the constructor still needs, to name another
    // control, are found by their name string.
    label(this, {.name = "Label32", .left = 120, .top = 360, .width = 8775, .height = 1215,
                 .caption = "La presente Evaluación consta de diez preguntas de selección y cinco de pareamiento. "
                            "Cuando las hayas resuelto pulsa el botón Calificar para ver tus resultados",
                 .back = 0x00404040, .fore = 0x00FFFFFF, .font = sans12b});
    // The horizontal lines run in the gaps between the rows of question frames. The first row ends
    // at 3255 (Frame2, 1680 + 1575) and this line lies at 3360; the second row ends at 4935 and
    // its line lies at 5040. Moving or enlarging a row means moving its line as well.
    line(this, {.name = "Line2", .x1 = 0, .y1 = 3360, .x2 = 8880, .y2 = 3360, .borderWidth = 3});
    line(this, {.name = "Line4", .x1 = 0, .y1 = 5040, .x2 = 8760, .y2 = 5040, .borderWidth = 3});
    line(this, {.name = "Line5", .x1 = 0, .y1 = 6720, .x2 = 8880, .y2 = 6720, .borderWidth = 3});
    line(this, {.name = "Line6", .x1 = 0, .y1 = 8280, .x2 = 8880, .y2 = 8280, .borderWidth = 3});
    line(this, {.name = "Line7", .x1 = 0, .y1 = 9960, .x2 = 8880, .y2 = 9960, .borderWidth = 4});
    label(this, {.name = "Label11", .left = 9120, .top = 6480, .width = 1935, .height = 495, .caption = "RESULTADOS",
                 .back = 0x00000000, .fore = 0x0000FF00, .font = sans135});
    // Separates the two halves of the form: the question frames end at 8775 (4440 + 4335) and the
    // matching frame starts at 9000, so 8880 falls between them.
    line(this, {.name = "Line8", .x1 = 8880, .y1 = 1440, .x2 = 8880, .y2 = 9960, .borderWidth = 3});
    label(this, {.name = "Label12", .left = 9000, .top = 7200, .width = 1815, .height = 495,
                 .caption = "TOTAL PREGUNTAS", .back = Transparent, .font = sans975b});
    // The total is a fixed caption, ten choice questions and five matching ones, and is not
    // computed from questions_. Adding a question means changing it by hand, together with the
    // "/5" and "/10" that onValidarClick() writes. It starts hidden so that it appears with the
    // results.
    Label13 = label(this, {.name = "Label13", .left = 9480, .top = 7680, .width = 615, .height = 495,
                           .visible = false, .caption = "15", .back = 0x00404040, .fore = 0x00FFFFFF,
                           .font = sans135b});
    label(this, {.name = "Label14", .left = 11040, .top = 6240, .width = 1815, .height = 615,
                 .caption = "RESPUESTAS CORRECTAS:", .back = 0x00404040, .fore = 0x0000FF00, .font = sans12b});
    label(this, {.name = "Label15", .left = 11040, .top = 6840, .width = 1815, .height = 735,
                 .caption = "RESPUESTAS INCORRECTAS", .back = 0x00404040, .fore = 0x000000FF, .font = sans12b});
    label(this, {.name = "Label16", .left = 13680, .top = 6360, .width = 1695, .height = 495, .caption = "PORCENTAJE",
                 .back = 0x000000FF, .fore = 0x00FFFFFF, .font = sans12b, .border = Border::Single});
    // Runs between the left and the right column of frames and leans 120 twips to the left on its
    // way down. It still clears the left column: at 8175, the foot of Frame7, it is at about 4226,
    // while that frame ends at 4215.
    line(this, {.name = "Line9", .x1 = 4320, .y1 = 1560, .x2 = 4200, .y2 = 9960, .borderWidth = 3});
    // Lies under Frame8, which covers it whole: never seen.
    label(this, {.name = "Label20", .left = 240, .top = 4320, .width = 2175, .height = 255, .caption = "Label19"});
    label(this, {.name = "Label35", .left = 9120, .top = 8280, .width = 1335, .height = 375, .caption = "RESUMEN",
                 .back = Transparent, .fore = 0x00000000, .font = sans12b});
    label(this, {.name = "Label36", .left = 10320, .top = 7920, .width = 1455, .height = 375,
                 .caption = "Apareamiento:", .back = Transparent, .fore = 0x00FF0000, .font = sans975b});
    label(this, {.name = "Label37", .left = 10680, .top = 8400, .width = 1215, .height = 255, .caption = "Selección:",
                 .back = Transparent, .fore = 0x00C00000, .font = sans975b});
    // Label38 to Label42 start without a caption and are filled by onValidarClick(). The score and
    // its total are separate labels, so a result of four right matches is "4" here and "/5" in
    // Label39.
    Label38 = label(this, {.name = "Label38", .left = 12120, .top = 7920, .width = 255, .height = 375,
                           .back = Transparent, .fore = 0x00404040, .font = sans135b,
                           .blankName = "Respuestas correctas de apareamiento"});
    Label39 = label(this, {.name = "Label39", .left = 12600, .top = 7920, .width = 495, .height = 375,
                           .back = Transparent, .fore = 0x00404040, .font = sans135b,
                           .blankName = "Preguntas de apareamiento"});
    // The choice score reaches "10", which at the substitute face is wider
    // than the 255 twips of the design: the label runs on to Label41.
    Label40 = label(this, {.name = "Label40", .left = 12000, .top = 8280, .width = 360, .height = 375,
                           .back = Transparent, .fore = 0x00404040, .font = sans135b,
                           .blankName = "Respuestas correctas de selección"});
    // Starts at 12360, exactly where Label40 ends (12000 + 360), so that a score of 7 reads as
    // "7/10" across the two labels. A change to the width of Label40 has to move this one too.
    Label41 = label(this, {.name = "Label41", .left = 12360, .top = 8280, .width = 495, .height = 375,
                           .back = Transparent, .fore = 0x00404040, .font = sans135b,
                           .blankName = "Preguntas de selección"});
    // Reaches beyond the right edge of the window; the verdict wraps at its
    // full width all the same.
    Label42 = label(this, {.name = "Label42", .left = 9000, .top = 8760, .width = 6855, .height = 1215,
                           .back = 0x00404040, .fore = 0x00FFFFFF, .font = {"MS Sans Serif", 18, Bold},
                           .blankName = "Concepto"});

    // Ties each group of options to its right mark and its wrong mark, in that order. The place in
    // the list is the number of the Option group less one, not the number the pupil reads: entry 0
    // is Option1, which is question 8, and entry 2 is Option3, which is question 1.
    // onValidarClick() uses the same index for the answers it hands to grading::grade() and for
    // the results it gets back, so the entries must not be sorted by question number.
    questions_ = {{{Option1, P1C, P1I},
                   {Option2, P2C, P2I},
                   {Option3, P3C, P3I},
                   {Option4, P4C, P4I},
                   {Option5, P5C, P5I},
                   {Option6, P6C, P6I},
                   {Option7, P7C, P7I},
                   {Option8, P8C, P8I},
                   {Option9, P9C, P9I},
                   {Option10, P10C, P10I}}};
    // Flattens the ten groups into one list of 27 buttons, seven groups of three and three of two,
    // for the loops that clear, lock or unlock all options at once. The pointers are copied here,
    // so the builders must have run before.
    for (const Question& q : questions_)
        options_.append({q.options.begin(), q.options.end()});

    // The matching boxes from the bottom up; Option3 before "CALIFICAR", the
    // other groups after it from Option10 down, each from its highest index
    // down; the display boxes, always disabled, last.
    setKeyboardOrder({Command1,
                      Text5, Text4, Text3, Text2, Text1,
                      Option3[0], Option3[1], Option3[2],
                      validar,
                      Option10[2], Option10[1], Option10[0],
                      Option9[2], Option9[1], Option9[0],
                      Option8[2], Option8[1], Option8[0],
                      Option7[2], Option7[1], Option7[0],
                      Option6[1], Option6[0],
                      Option5[1], Option5[0],
                      Option4[1], Option4[0],
                      Option2[2], Option2[1], Option2[0],
                      Option1[2], Option1[1], Option1[0],
                      SALIR, pr, RI, RC});

    // What a screen reader calls the controls that show no name of their own.
    // Each question frame by its question, a group that holds its options.
    nameBy(this, "Frame1", "Label1");
    // Both strings are the names given to the controls in the builders, so renaming a control
    // there means renaming it here. The compiler does not notice a mismatch between them.
    nameBy(this, "Frame2", "Label2");
    nameBy(this, "Frame3", "Label3");
    nameBy(this, "Frame4", "Label4");
    nameBy(this, "Frame5", "Label5");
    nameBy(this, "Frame6", "Label6");
    nameBy(this, "Frame7", "Label7");
    nameBy(this, "Frame8", "Label8");
    nameBy(this, "Frame9", "Label9");
    nameBy(this, "Frame10", "Label10");
    // Each matching box by the name beside it and its number.
    nameBy(this, "Text1", "Label18", QStringLiteral("%1, casilla 1"));
    // The pattern puts the caption of the label in place of %1: Label19 reads "Velandro", so this
    // box becomes "Velandro, casilla 2". Without the number the pupil would hear only a name, with
    // nothing to tell which of the five boxes it is.
    nameBy(this, "Text2", "Label19", QStringLiteral("%1, casilla 2"));
    // The label numbers skip 20 from here on, because Label20 is not part of the matching
    // questions: Text3 goes with Label21, Text4 with Label22 and Text5 with Label23.
    nameBy(this, "Text3", "Label21", QStringLiteral("%1, casilla 3"));
    nameBy(this, "Text4", "Label22", QStringLiteral("%1, casilla 4"));
    nameBy(this, "Text5", "Label23", QStringLiteral("%1, casilla 5"));
    // The three result boxes hold nothing but a figure, so each takes its name from the heading
    // placed next to it.
    nameBy(this, "RC", "Label14");
    nameBy(this, "RI", "Label15");
    nameBy(this, "pr", "Label16");
    // The marks by what they mean.
    for (const Question& q : questions_) {
        // On screen the marks are just the letters "O" and "X". The names give their meaning in
        // words and can be set once here, since the captions of the marks do not change.
        q.correct->setAccessibleName(QStringLiteral("Correcta"));
        q.incorrect->setAccessibleName(QStringLiteral("Incorrecta"));
    }

    // Connected last, when the three buttons exist. A disabled QPushButton emits no clicked(), so
    // once onValidarClick() has disabled validar it cannot run again until onCommand1Click()
    // enables the button.
    connect(Command1, &QPushButton::clicked, this, &Form4::onCommand1Click);
    connect(validar, &QPushButton::clicked, this, &Form4::onValidarClick);
    connect(SALIR, &QPushButton::clicked, this, &Form4::onSALIRClick);
}

// Builds nine of the ten question frames, in the order of the frame numbers and not of the
// questions. Options, marks and text are children of their frame, so their positions count from
// its corner: Option1(0) at 120, 480 inside Frame1 at 4440, 6840 stands at 4560, 7320 in the
// window. Moving a frame moves its whole question.
void Form4::buildQuestionFrames()
{
    // Question 8
    Frame* Frame1 = frame(this, {.name = "Frame1", .left = 4440, .top = 6840, .width = 4335, .height = 1335,
                                 .back = 0x0000FFFF, .border = Border::None});
    // The index in the array is what onValidarClick() records as the answer. Caption and index
    // belong together: exchanging two captions without exchanging their indexes changes which
    // answer is reported for the same choice.
    Option1[0] = optionButton(Frame1, {.name = "Option1(0)", .left = 120, .top = 480, .width = 2415, .height = 255,
                                       .caption = "Velandro", .back = 0x0000FFFF, .font = sans825b});
    Option1[1] = optionButton(Frame1, {.name = "Option1(1)", .left = 120, .top = 720, .width = 3255, .height = 255,
                                       .caption = "Brevantil", .back = 0x0000FFFF, .font = sans825b});
    Option1[2] = optionButton(Frame1, {.name = "Option1(2)", .left = 120, .top = 960, .width = 3375, .height = 255,
                                       .caption = "Lutesca", .back = 0x0000FFFF, .font = sans825b});
    // Both marks start hidden and at most one of them is visible at a time: grading shows one, and
    // validar stays disabled until onCommand1Click() has hidden both. That is why the two labels
    // may overlap by a few twips, this one starting at 3840 and P1C ending at 3855.
    P1I = label(Frame1, {.name = "P1I", .left = 3840, .top = 240, .width = 495, .height = 495, .visible = false,
                         .caption = "X", .back = Transparent, .fore = 0x000000FF, .font = mark});
    P1C = label(Frame1, {.name = "P1C", .left = 3360, .top = 240, .width = 495, .height = 495, .visible = false,
                         .caption = "O", .back = 0x0000FFFF, .fore = 0x00000000, .font = mark});
    label(Frame1, {.name = "Label1", .left = 0, .top = 0, .width = 3855, .height = 495,
                   .caption = "8. El presidente que estableció la educación gratuita y obligatoria fue",
                   .back = 0x0000FFFF, .font = sans825b});

    // Question 2
    Frame* Frame2 = frame(this, {.name = "Frame2", .left = 4440, .top = 1680, .width = 4335, .height = 1575,
                                 .border = Border::None});
    // Here the index does not follow the position on the screen. From top to bottom the pupil sees
    // Option2(1) at 480, Option2(0) at 960 and Option2(2) at 1320, so choosing the first line is
    // recorded as 1. The groups of Option3, Option4, Option6, Option8 and Option10 are also out of
    // order, so rearranging a frame should change the top values and leave the indexes alone.
    Option2[0] = optionButton(Frame2, {.name = "Option2(0)", .left = 0, .top = 960, .width = 3855, .height = 375,
                                       .caption = "La abolición de la pena de muerte", .font = sans825b});
    Option2[1] = optionButton(Frame2, {.name = "Option2(1)", .left = 0, .top = 480, .width = 3255, .height = 495,
                                       .caption = "La creación de diezmos para la Iglesia Católica", .font = sans825b});
    Option2[2] = optionButton(Frame2, {.name = "Option2(2)", .left = 0, .top = 1320, .width = 3255, .height = 255,
                                       .caption = "La construcción de ferrocarriles", .font = sans825b});
    P2I = label(Frame2, {.name = "P2I", .left = 3720, .top = 480, .width = 495, .height = 495, .visible = false,
                         .caption = "X", .fore = 0x000000FF, .font = mark});
    P2C = label(Frame2, {.name = "P2C", .left = 3360, .top = 480, .width = 495, .height = 495, .visible = false,
                         .caption = "O", .fore = 0x00000000, .font = mark});
    label(Frame2, {.name = "Label2", .left = 0, .top = 0, .width = 4215, .height = 375,
                   .caption = "2. Una de las reformas del presidente liberal Trevinal fue", .font = sans825b});

    // Question 10
    Frame* Frame4 = frame(this, {.name = "Frame4", .left = 4440, .top = 8400, .width = 4215, .height = 1455,
                                 .back = 0x0000FF00, .border = Border::None});
    // One of the three groups with only two options, with Option5 and Option6. The loops over a
    // question go by the size of its own group and do not assume three.
    Option4[0] = optionButton(Frame4, {.name = "Option4(0)", .left = 120, .top = 960, .width = 3135, .height = 495,
                                       .caption = "Permitió planear el desarrollo económico del pais",
                                       .back = 0x0000FF00, .font = sans825b});
    Option4[1] = optionButton(Frame4, {.name = "Option4(1)", .left = 120, .top = 480, .width = 3015, .height = 495,
                                       .caption = "Permitió conocer el número de habitantes de Colombia",
                                       .back = 0x0000FF00, .font = sans825b});
    P4I = label(Frame4, {.name = "P4I", .left = 3600, .top = 120, .width = 495, .height = 495, .visible = false,
                         .caption = "X", .back = 0x0000FF00, .fore = 0x000000FF, .font = mark});
    P4C = label(Frame4, {.name = "P4C", .left = 3360, .top = 600, .width = 495, .height = 495, .visible = false,
                         .caption = "O", .back = 0x0000FF00, .fore = 0x00000000, .font = mark});
    label(Frame4, {.name = "Label4", .left = 0, .top = 0, .width = 4095, .height = 495,
                   .caption = "10. El censo que se realizó en 1843 fue importante porque", .back = 0x0000FF00,
                   .font = sans825b});

    // Question 5
    Frame* Frame5 = frame(this, {.name = "Frame5", .left = 0, .top = 5160, .width = 4215, .height = 1575,
                                 .back = 0x00C0C000, .fore = 0x00C0C000, .border = Border::None});
    Option5[0] = optionButton(Frame5, {.name = "Option5(0)", .left = 240, .top = 600, .width = 1815, .height = 255,
                                       .caption = "Liberal", .back = 0x00C0C000, .font = sans825b});
    Option5[1] = optionButton(Frame5, {.name = "Option5(1)", .left = 240, .top = 960, .width = 1815, .height = 255,
                                       .caption = "Conservador", .back = 0x00C0C000, .font = sans825b});
    P5I = label(Frame5, {.name = "P5I", .left = 3720, .top = 600, .width = 495, .height = 495, .visible = false,
                         .caption = "X", .back = 0x00C0C000, .fore = 0x000000FF, .font = mark});
    P5C = label(Frame5, {.name = "P5C", .left = 3240, .top = 600, .width = 495, .height = 495, .visible = false,
                         .caption = "O", .back = 0x00C0C000, .fore = 0x00000000, .font = mark});
    label(Frame5, {.name = "Label5", .left = 0, .top = 0, .width = 3975, .height = 495,
                   .caption = "5. La liberación de los esclavos es obra de un gobierno", .back = 0x00C0C000,
                   .font = sans825b});

    // Question 6
    Frame* Frame6 = frame(this, {.name = "Frame6", .left = 4440, .top = 5160, .width = 4335, .height = 1455,
                                 .border = Border::None});
    // "Liberal" is index 0 here as it is in Option5, but it stands below the other choice, at 1080
    // against 720, whereas in Option5 it stands above.
    Option6[0] = optionButton(Frame6, {.name = "Option6(0)", .left = 240, .top = 1080, .width = 1815, .height = 255,
                                       .caption = "Liberal", .font = sans825b});
    Option6[1] = optionButton(Frame6, {.name = "Option6(1)", .left = 240, .top = 720, .width = 1815, .height = 255,
                                       .caption = "Conservadora", .font = sans825b});
    P6I = label(Frame6, {.name = "P6I", .left = 3600, .top = 600, .width = 495, .height = 495, .visible = false,
                         .caption = "X", .fore = 0x000000FF, .font = mark});
    P6C = label(Frame6, {.name = "P6C", .left = 3000, .top = 600, .width = 495, .height = 495, .visible = false,
                         .caption = "O", .fore = 0x00000000, .font = mark});
    label(Frame6, {.name = "Label6", .left = 0, .top = 0, .width = 3855, .height = 735,
                   .caption = "6.La Constitución de 1863, que estableció el matrimonio civil y el divorcio, era una "
                              "Constitución",
                   .font = sans825b});

    // Question 7
    Frame* Frame7 =
        frame(this, {.name = "Frame7", .left = 0, .top = 6840, .width = 4215, .height = 1335, .border = Border::None});
    Option7[0] = optionButton(Frame7, {.name = "Option7(0)", .left = 240, .top = 480, .width = 2535, .height = 255,
                                       .caption = "Hacer mapas del territorio", .font = sans825b});
    Option7[1] = optionButton(Frame7, {.name = "Option7(1)", .left = 240, .top = 720, .width = 3255, .height = 255,
                                       .caption = "Construir el Ferrocarril de Panamá", .font = sans825b});
    Option7[2] = optionButton(Frame7, {.name = "Option7(2)", .left = 240, .top = 1080, .width = 3735, .height = 255,
                                       .caption = "Construir la Iglesia de San Francisco", .font = sans825b});
    P7I = label(Frame7, {.name = "P7I", .left = 3720, .top = 240, .width = 495, .height = 495, .visible = false,
                         .caption = "X", .fore = 0x000000FF, .font = mark});
    P7C = label(Frame7, {.name = "P7C", .left = 3360, .top = 240, .width = 495, .height = 495, .visible = false,
                         .caption = "O", .fore = 0x0000C000, .font = mark});
    label(Frame7, {.name = "Label7", .left = 0, .top = 0, .width = 3855, .height = 495,
                   .caption = "7. La Comisión Corográfica de Fumerle fue conformada para", .font = sans825b});

    // Question 3
    Frame* Frame8 = frame(this, {.name = "Frame8", .left = 120, .top = 3480, .width = 4095, .height = 1455,
                                 .back = 0x0000FFFF, .border = Border::None});
    // On the screen this group reads index 2, 0, 1: "Brevantil" at 480, "Velandro" at 840 and
    // "Gondalbe" at 1200.
    Option8[0] = optionButton(Frame8, {.name = "Option8(0)", .left = 240, .top = 840, .width = 1575, .height = 255,
                                       .caption = "Velandro", .back = 0x0000FFFF, .font = sans825b});
    Option8[1] = optionButton(Frame8, {.name = "Option8(1)", .left = 240, .top = 1200, .width = 3255, .height = 255,
                                       .caption = "Gondalbe", .back = 0x0000FFFF, .font = sans825b});
    Option8[2] = optionButton(Frame8, {.name = "Option8(2)", .left = 240, .top = 480, .width = 3495, .height = 255,
                                       .caption = "Brevantil", .back = 0x0000FFFF, .font = sans825b});
    P8I = label(Frame8, {.name = "P8I", .left = 3600, .top = 720, .width = 495, .height = 495, .visible = false,
                         .caption = "X", .back = 0x0000FFFF, .fore = 0x000000FF, .font = mark});
    P8C = label(Frame8, {.name = "P8C", .left = 3120, .top = 720, .width = 495, .height = 495, .visible = false,
                         .caption = "O", .back = 0x0000FFFF, .fore = 0x00000000, .font = mark});
    label(Frame8, {.name = "Label8", .left = 0, .top = 120, .width = 3855, .height = 255,
                   .caption = "3. Fue el creador de la Constitución de 1886", .back = 0x0000FFFF, .font = sans825b});

    // Question 4
    Frame* Frame9 = frame(this, {.name = "Frame9", .left = 4440, .top = 3360, .width = 4335, .height = 1575,
                                 .back = 0x00FF80FF, .border = Border::None});
    Option9[0] = optionButton(Frame9, {.name = "Option9(0)", .left = 240, .top = 600, .width = 3375, .height = 255,
                                       .caption = "Dio más poderes al presidente", .back = 0x00FF80FF,
                                       .font = sans825b});
    Option9[1] = optionButton(Frame9, {.name = "Option9(1)", .left = 240, .top = 840, .width = 3375, .height = 375,
                                       .caption = "Dio más poderes a los gobernadores de las provincias",
                                       .back = 0x00FF80FF, .font = sans825b});
    Option9[2] = optionButton(Frame9, {.name = "Option9(2)", .left = 240, .top = 1200, .width = 3975, .height = 375,
                                       .caption = "Expropió los bienes de la Iglesia", .back = 0x00FF80FF,
                                       .font = sans825b});
    P9I = label(Frame9, {.name = "P9I", .left = 3840, .top = 120, .width = 495, .height = 495, .visible = false,
                         .caption = "X", .back = 0x00FF80FF, .fore = 0x000000FF, .font = mark});
    P9C = label(Frame9, {.name = "P9C", .left = 3720, .top = 600, .width = 615, .height = 495, .visible = false,
                         .caption = "O", .back = 0x00FF80FF, .fore = 0x00000000, .font = mark});
    label(Frame9, {.name = "Label9", .left = 0, .top = 0, .width = 3855, .height = 615,
                   .caption = "4. En 1843, durante el gobierno de  Gondalbe, se expidió una Constitución "
                              "centralista que",
                   .back = 0x00FF80FF, .font = sans825b});

    // Question 9
    Frame* Frame10 = frame(this, {.name = "Frame10", .left = 0, .top = 8400, .width = 4095, .height = 1455,
                                  .back = 0x00FF8080, .fore = 0x00000000, .border = Border::None});
    // Index 0 is the lowest line of the frame, at 960. The group reads 1, 2, 0 from top to bottom.
    Option10[0] = optionButton(Frame10, {.name = "Option10(0)", .left = 240, .top = 960, .width = 2175, .height = 255,
                                         .caption = "Los comerciantes", .back = 0x00FF8080, .font = sans825b});
    Option10[1] = optionButton(Frame10, {.name = "Option10(1)", .left = 240, .top = 480, .width = 1575, .height = 255,
                                         .caption = "Los artesanos", .back = 0x00FF8080, .font = sans825b});
    Option10[2] = optionButton(Frame10, {.name = "Option10(2)", .left = 240, .top = 720, .width = 1575, .height = 255,
                                         .caption = "Los militares", .back = 0x00FF8080, .font = sans825b});
    P10I = label(Frame10, {.name = "P10I", .left = 3720, .top = 600, .width = 495, .height = 495, .visible = false,
                           .caption = "X", .back = Transparent, .fore = 0x000000FF, .font = mark});
    P10C = label(Frame10, {.name = "P10C", .left = 3240, .top = 600, .width = 495, .height = 495, .visible = false,
                           .caption = "O", .back = 0x00FF8080, .fore = 0x0000C000, .font = mark});
    label(Frame10, {.name = "Label10", .left = 0, .top = 0, .width = 3855, .height = 375,
                    .caption = "9. La política de libre comercio de Brevantil favoreció a", .back = 0x00FF8080,
                    .font = sans825b});
}

// Builds the tenth question frame, the one with the first question on the form. The constructor
// calls it after creating validar, so it must still come before the filling of questions_, which
// takes Option3, P3C and P3I.
void Form4::buildFrame3()
{
    // Question 1
    Frame* Frame3 = frame(this, {.name = "Frame3", .left = 0, .top = 1680, .width = 4215, .height = 1455,
                                 .back = 0x0000FF00, .border = Border::None});
    // The options are created from index 2 down to 0, which here is their order from top to
    // bottom. The keyboard order lists them the other way round, from Option3[0] at the bottom to
    // Option3[2] at the top.
    Option3[2] = optionButton(Frame3, {.name = "Option3(2)", .left = 120, .top = 480, .width = 2535, .height = 255,
                                       .caption = "Libertad de cultos", .back = 0x0000FF00, .font = sans825b});
    Option3[1] = optionButton(Frame3, {.name = "Option3(1)", .left = 120, .top = 720, .width = 2175, .height = 255,
                                       .caption = "Libertad de prensa", .back = 0x0000FF00, .font = sans825b});
    Option3[0] = optionButton(Frame3, {.name = "Option3(0)", .left = 120, .top = 1080, .width = 3975, .height = 255,
                                       .caption = "Valoración  excesiva de la iglesia católica", .back = 0x0000FF00,
                                       .font = sans825b});
    label(Frame3, {.name = "Label3", .left = 120, .top = 0, .width = 3975, .height = 375,
                   .caption = "1. Es característico de los gobiernos conservadores", .back = 0x0000FF00,
                   .fore = 0x00000000, .font = sans825b});
    P3C = label(Frame3, {.name = "P3C", .left = 3240, .top = 480, .width = 495, .height = 495, .visible = false,
                         .caption = "O", .back = 0x0000FF00, .fore = 0x00000000, .font = mark});
    P3I = label(Frame3, {.name = "P3I", .left = 3720, .top = 480, .width = 495, .height = 495, .visible = false,
                         .caption = "X", .back = 0x0000FF00, .fore = 0x000000FF, .font = mark});
}

// Builds the matching part: five boxes on the left, each with a name beside it, and five numbered
// descriptions on the right. The pupil types the number of a description in the box of a name.
// Text1 to Text5 are the only controls kept from here, because onValidarClick() reads them and
// onCommand1Click() empties them.
void Form4::buildMatchingQuestions()
{
    Frame* APAREAMIENTO =
        frame(this, {.name = "APAREAMIENTO", .left = 9000, .top = 120, .width = 6495, .height = 5895,
                     .caption = "PREGUNTAS DE PAREAMIENTO", .back = 0x00004080, .fore = 0x00FFFFFF, .font = sans12b});
    // Only Text1 and Text3 are limited to one character. The other three boxes accept text of any
    // length, pasted text included, and onValidarClick() passes it on as it stands, so the grading
    // has to cope with more than a single digit.
    Text1 = lineBox(APAREAMIENTO,
                    {.name = "Text1", .left = 120, .top = 1440, .width = 375, .height = 285, .maxLength = 1});
    Text2 = lineBox(APAREAMIENTO, {.name = "Text2", .left = 120, .top = 2160, .width = 375, .height = 285});
    Text3 = lineBox(APAREAMIENTO,
                    {.name = "Text3", .left = 120, .top = 3120, .width = 375, .height = 285, .maxLength = 1});
    Text4 = lineBox(APAREAMIENTO, {.name = "Text4", .left = 120, .top = 3960, .width = 375, .height = 285});
    Text5 = lineBox(APAREAMIENTO, {.name = "Text5", .left = 120, .top = 4680, .width = 375, .height = 285});
    label(APAREAMIENTO, {.name = "Label17", .left = 120, .top = 360, .width = 6255, .height = 975,
                         .caption = "Cada opción en la columna izquierda tiene su respuesta en la columna derecha; "
                                    "digita el número que le corresponde en los espacios en blanco.",
                         .back = Transparent, .fore = 0x00C0FFFF, .font = sans975b});
    // The names, each beside its box.
    label(APAREAMIENTO, {.name = "Label18", .left = 720, .top = 1440, .width = 1815, .height = 495,
                         .caption = "Brevantil", .back = Transparent, .fore = 0x00FFFFFF, .font = sans825b});
    label(APAREAMIENTO, {.name = "Label19", .left = 600, .top = 2160, .width = 2175, .height = 615,
                         .caption = "Velandro", .back = Transparent, .fore = 0x00FFFFFF, .font = sans825b});
    label(APAREAMIENTO, {.name = "Label21", .left = 600, .top = 3120, .width = 2535, .height = 375,
                         .caption = "Gondalbe", .back = Transparent, .fore = 0x00FFFFFF, .font = sans825b});
    label(APAREAMIENTO, {.name = "Label22", .left = 720, .top = 3960, .width = 1935, .height = 375,
                         .caption = "Lutesca", .back = Transparent, .fore = 0x00FFFFFF, .font = sans825b});
    label(APAREAMIENTO, {.name = "Label23", .left = 600, .top = 4800, .width = 2535, .height = 615,
                         .caption = "Trevinal", .back = Transparent, .fore = 0x00FFFFFF, .font = sans825b});
    // The descriptions, each beside its number.
    label(APAREAMIENTO, {.name = "Label24", .left = 3720, .top = 1320, .width = 2535, .height = 495,
                         .caption = "Lideró el movimiento de Regeneración", .back = Transparent, .fore = 0x0000FFFF,
                         .font = sans825b});
    label(APAREAMIENTO, {.name = "Label25", .left = 3720, .top = 2040, .width = 2175, .height = 255,
                         .caption = "Abolió la esclavitud", .back = Transparent, .fore = 0x0000FFFF,
                         .font = sans825b});
    label(APAREAMIENTO, {.name = "Label26", .left = 3720, .top = 2880, .width = 2175, .height = 615,
                         .caption = "Construyó el Ferrocarril de Panamá", .back = Transparent, .fore = 0x0000FFFF,
                         .font = sans825b});
    label(APAREAMIENTO, {.name = "Label27", .left = 3720, .top = 3840, .width = 2175, .height = 495,
                         .caption = "Ordenó el primer censo en el pais", .back = Transparent, .fore = 0x0000FFFF,
                         .font = sans825b});
    label(APAREAMIENTO, {.name = "Label28", .left = 3720, .top = 4800, .width = 2175, .height = 615,
                         .caption = "Conservador que impulsó el Federalismo", .back = Transparent,
                         .fore = 0x0000FFFF, .font = sans825b});
    // The number labels share the top of the description they belong to, here 1320 with Label24,
    // and end at 3615, just before the descriptions start at 3720. These captions are what the
    // pupil copies into the boxes, so a description that changes its row also changes the answer
    // that matches it.
    label(APAREAMIENTO, {.name = "Label29", .left = 3360, .top = 1320, .width = 255, .height = 255, .caption = "1",
                         .back = system(ButtonText), .fore = 0x00FFFFFF, .font = sans825b});
    label(APAREAMIENTO, {.name = "Label30", .left = 3360, .top = 2040, .width = 255, .height = 255, .caption = "2",
                         .back = system(ButtonText), .fore = 0x00FFFFFF, .font = sans825b});
    label(APAREAMIENTO, {.name = "Label31", .left = 3360, .top = 2880, .width = 255, .height = 255, .caption = "3",
                         .back = system(ButtonText), .fore = 0x00FFFFFF, .font = sans825b});
    label(APAREAMIENTO, {.name = "Label33", .left = 3360, .top = 3840, .width = 255, .height = 255, .caption = "4",
                         .back = system(ButtonText), .fore = 0x00FFFFFF, .font = sans825b});
    label(APAREAMIENTO, {.name = "Label34", .left = 3360, .top = 4800, .width = 255, .height = 255, .caption = "5",
                         .back = system(ButtonText), .fore = 0x00FFFFFF, .font = sans825b});
}

// The first opening: the instructions, before the window shows.
void Form4::onLoad()
{
    // Sets up only what a first opening needs. The reset for a further attempt is in
    // onCommand1Click(), which also empties the boxes and hides the marks.
    SALIR->setEnabled(true);
    counts_ = {};
    // The box is modal and waits for its button. Code that opens this form without a person at the
    // screen must queue something to press that button before it opens the form, as the bench does
    // with a zero timer.
    messageBox(
        " INSTRUCCIONES: la siguiente evaluación consta de 15 preguntas: 5 de apareamiento y  10 de seleción "
        "múltiple y verdadero y falso, se debe seleccionar una respuesta en cada pregunta, de lo contrario esta sera "
        "tomada como equivocada, si tienes alguna duda puedes hacer click en el botón Regresar que te permitirá "
        "consultar de nuevo los temas");
    // Starts with no option chosen, so that a question the pupil leaves alone reaches the grading
    // as unanswered and not as a choice that was never made.
    for (OptionButton* o : options_)
        o->setValue(false);
}

// "CALIFICAR": marks, counts and rates the fifteen answers, then locks the
// choice questions. Disabled, the button is the sign of a graded evaluation.
void Form4::onValidarClick()
{
    // The ten marks and the "15" come up away from the button, none of them
    // under the pointer.
    const PointerHeld held(validar);
    // Gathers all answers into one value before any control changes. The order matters: the end of
    // this method clears every option, so reading the choices later would find none.
    grading::Answers answers;
    // The order gives the index of each answer, Text1 as 0 to Text5 as 4. The loop runs to the
    // size of answers.matching, so this array needs at least as many entries as that one.
    const LineBox* matching[] = {Text1, Text2, Text3, Text4, Text5};
    for (std::size_t i = 0; i < answers.matching.size(); ++i)
        answers.matching[i] = matching[i]->text();
    // Stores the index of the checked option of each group. For "Libertad de prensa" in question
    // 1, which is Option3(1), picked[2] becomes 1. A group with nothing checked writes nothing and
    // keeps the value that grading::Answers starts with.
    for (std::size_t g = 0; g < questions_.size(); ++g)
        for (std::size_t i = 0; i < questions_[g].options.size(); ++i)
            if (questions_[g].options[i]->isChecked())
                answers.picked[g] = int(i);
    // The rating itself is done entirely in grading::grade(), from plain values. This method only
    // collects its input and shows its result, so a change to the correct answers or to the
    // verdicts does not belong here.
    const grading::Result result = grading::grade(answers);
    counts_ = result.counts;

    // Choice questions, Option1 to Option10: each shows its "O" or its "X".
    for (std::size_t g = 0; g < questions_.size(); ++g) {
        // Shows one mark and leaves the other as it is. This relies on both being hidden at this
        // point, which holds for a new form and after onCommand1Click().
        if (result.choiceRight[g])
            questions_[g].correct->setVisible(true);
        else
            questions_[g].incorrect->setVisible(true);
    }

    // Results
    Label38->setText(QString::number(counts_.matchingCorrect));
    // The totals are written only now, with the scores, so that an ungraded form does not show a
    // "/5" with nothing in front of it.
    Label39->setText(QStringLiteral("/5"));
    Label40->setText(QString::number(counts_.selectionCorrect));
    Label41->setText(QStringLiteral("/10"));
    Label13->setVisible(true);
    RC->setText(QString::number(counts_.totalCorrect));
    RI->setText(QString::number(counts_.totalIncorrect));
    // The percentage arrives as finished text, unlike the counts above, which are converted here.
    pr->setText(result.percentage);
    pr->setCursorPosition(0);  // the box shows the beginning of a long percentage

    // Verdict
    Label42->setText(result.verdict);

    // Lock
    validar->setEnabled(false);
    SALIR->setEnabled(true);
    // Only the options are locked. The matching boxes can still be edited, but what is typed there
    // after grading is not counted: validar is disabled, and the reset empties the boxes before it
    // is enabled again.
    for (OptionButton* o : options_)
        o->setEnabled(false);
    // Clears the choices once they have been graded, so a graded form shows the marks but no
    // longer which option was picked.
    for (OptionButton* o : options_)
        o->setValue(false);
}

// "Regresa": a graded evaluation is reset for a new attempt; an ungraded one
// keeps the pupil's answers. Then back to the first lesson window.
void Form4::onCommand1Click()
{
    // A disabled validar means that the form has been graded. If it is still enabled the whole
    // reset is skipped, and since the window is hidden below and not destroyed, the pupil finds
    // the answers as they were on coming back from the lessons.
    if (!validar->isEnabled()) {
        for (OptionButton* o : options_)
            o->setValue(false);
        // Hides both marks of each question, because nothing records which of the two was shown.
        for (const Question& q : questions_) {
            q.incorrect->setVisible(false);
            q.correct->setVisible(false);
        }
        for (OptionButton* o : options_)
            o->setEnabled(true);
        // The matching answers and the results go together, so the next attempt does not start
        // beside the score of the last one.
        Text1->setText(QString());
        Text2->setText(QString());
        Text3->setText(QString());
        Text4->setText(QString());
        Text5->setText(QString());
        RC->setText(QString());
        RI->setText(QString());
        pr->setText(QString());
        Label38->setText(QString());
        Label39->setText(QString());
        Label41->setText(QString());
        Label42->setText(QString());
        Label40->setText(QString());
        // Makes the form count as ungraded again. Without this the next attempt could not be
        // graded, and the next "Regresa" would wipe its answers.
        validar->setEnabled(true);
        counts_ = {};
    }
    // Shows Form1 before hiding this window, so that the program has a window on the screen
    // throughout the change.
    forms::window("Form1")->setVisible(true);
    forms::window("Form4")->setVisible(false);
}

// "SALIR"
void Form4::onSALIRClick()
{
    // Ends the whole program and not just this window, whether or not the evaluation has been
    // graded, and asks for no confirmation here.
    endProgram();
}
