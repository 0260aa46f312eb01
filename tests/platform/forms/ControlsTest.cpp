// The other controls: option and check boxes, frames, labels, buttons, menus, control
// arrays, the toolbar, pictures and fonts.
#include "FormsFixture.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <cmath>

namespace formstest {
namespace {

// Checks the remaining controls through the widgets they wrap: values and events, geometry, fonts,
// colours, pictures, menus and the toolbar. One form holds a control of most kinds, and its
// handlers append to a shared list that the tests compare with what they expect. Positions and
// sizes are given in twips, 15 to a pixel, so many expected numbers are a pixel count times 15 or
// a twip value divided by it. The font and shape tests run over tables of cases, and the toolbar
// and shape tests bring forms of their own.
class Controls : public forms::Form {
  public:
    forms::Frame Frame1;
    forms::ControlArray<forms::OptionButton> Option1;  // in Frame1
    forms::OptionButton Option2;                       // on the form: a group of its own
    forms::CheckBox Check1;
    forms::Label Label1;
    forms::ControlArray<forms::Label> Label2;
    forms::TextBox Text1;
    forms::CommandButton Command1;  // Default
    forms::CommandButton Command2;  // Cancel
    forms::ListBox List1;
    forms::Menu Borrar;
    forms::MenuItem Eliminar;
    forms::MenuItem Oculto;
    forms::Image Image1;
    forms::PictureBox Picture1;
    forms::Line Line1;
    forms::Shape Shape1;
    QStringList events;

    Controls() {
        Move(0, 0, 8000, 6000);
        Frame1.Create(this, 120, 120, 3000, 1500, "Animales: ");
        Option1.Add(0).Create(&Frame1, 120, 300, 2000, 255, "dd/mm/aaaa");
        Option1.Add(1).Create(&Frame1, 120, 600, 2000, 255, "mm/dd/aaaa");
        Option2.Create(this, 3300, 120, 2000, 255, "suelta");
        Check1.Create(this, 3300, 500, 2000, 255, "¿Notificar?");
        Label1.Create(this, 3300, 900, 975, 375, "Label1");
        // Index 11 is added before 3 so that the order Indexes reports can be told from the order
        // of adding.
        Label2.Add(11).Create(this, 0, 0, 6000, 600);
        Label2.Add(3).Create(this, 0, 4000, 2000, 300);
        Text1.Create(this, 120, 1800, 2000, 300);
        Command1.Create(this, 120, 2400, 1200, 400, "O.K.");
        Command2.Create(this, 1500, 2400, 1200, 400, "Cancelar");
        Command1.SetDefault(true);
        Command2.SetCancel(true);
        List1.Create(this, 3300, 1500, 2000, 1000);
        Borrar.Create(this, "Borrar");
        Eliminar.Create(Borrar, "¿Eliminar?");
        Oculto.Create(Borrar, "oculto");
        Oculto.SetVisible(false);
        Image1.Create(this, 3960, 3000, 1200, 900);
        Picture1.Create(this, 120, 3000, 1200, 900);
        Line1.Create(this, 0, 1080, 6050, 1080);
        Shape1.Create(this, 5400, 120, 600, 600, forms::ShapeKind::Circle);

        // Wire takes a pointer to the event member, so one handler serves the whole array and
        // learns from index which element was clicked.
        Option1.Wire(&forms::OptionButton::Click,
                     [this](int index) { events << QStringLiteral("Option1(%1)").arg(index); });
        Option2.Click = [this] { events << "Option2"; };
        Check1.Click = [this] { events << QStringLiteral("Check1=%1").arg(Check1.Value()); };
        Label2.Wire(&forms::Label::Click,
                    [this](int index) { events << QStringLiteral("Label2(%1)").arg(index); });
        Command1.Click = [this] { events << "Command1"; };
        Command2.Click = [this] { events << "Command2"; };
        Eliminar.Click = [this] { events << "Eliminar"; };
        List1.MouseUp = [this](int button, int, double, double) {
            // With no rows the right button does nothing, so a test that wants the menu must add
            // an item first.
            if (button == forms::vbRightButton && List1.ListCount() > 0) PopupMenu(Borrar);
        };
    }
};

class ControlsTest : public FormsTest {
  protected:
    Controls& Shown() {
        ShowMain();
        Controls& c = forms::Get<Controls>();
        c.Show();
        Settle();
        return c;
    }
};

TEST_F(ControlsTest, OptionButtonsAreExclusiveWithinTheirContainer) {
    Controls& c = Shown();
    // Setting the value by code raises Click just as the mouse does, which is why Option1(0) and
    // Option2 head the expected list.
    c.Option1(0).SetValue(true);
    c.Option2.SetValue(true);
    EXPECT_TRUE(c.Option1(0).Value());  // another container, another group
    QTest::mouseClick(c.Option1(1).Widget(), Qt::LeftButton);
    Settle();
    // The button that loses the choice changes silently: only Option1(1) is noted for the click.
    EXPECT_FALSE(c.Option1(0).Value());
    EXPECT_TRUE(c.Option1(1).Value());
    EXPECT_EQ(c.events, QStringList({"Option1(0)", "Option2", "Option1(1)"}));
    // Clearing the chosen button must leave the group with none chosen. Qt by itself refuses to
    // uncheck the checked button of an auto-exclusive group.
    c.Option1(1).SetValue(false);
    EXPECT_FALSE(c.Option1(1).Value());
}

TEST_F(ControlsTest, CheckBoxClickFollowsEveryChange) {
    Controls& c = Shown();
    c.Check1.SetValue(1);
    // Repeating the same value raises no Click, so the list holds one "Check1=1".
    c.Check1.SetValue(1);
    // A QCheckBox reacts only over its indicator and text. At 2000 twips the widget is 133 pixels
    // wide, so the click aims near the left edge, not at the middle.
    QTest::mouseClick(c.Check1.Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    Settle();
    EXPECT_EQ(c.Check1.Value(), 0);
    EXPECT_EQ(c.events, QStringList({"Check1=1", "Check1=0"}));
}

TEST_F(ControlsTest, ControlsInAFrameCountFromItsCorner) {
    Controls& c = Shown();
    EXPECT_EQ(c.Option1(1).Widget()->parentWidget(), c.Frame1.ClientWidget());
    EXPECT_EQ(c.Frame1.ClientWidget()->parentWidget(), c.Frame1.Widget());
    // The inner widget that parents the controls covers the frame completely, so their positions
    // count from the frame's outer corner and not from below its caption.
    EXPECT_EQ(c.Frame1.ClientWidget()->geometry(), c.Frame1.Widget()->rect());
    // 120 / 15 = 8 and 600 / 15 = 40.
    EXPECT_EQ(c.Option1(1).Widget()->geometry().topLeft(), QPoint(8, 40));
    EXPECT_EQ(c.Frame1.Caption(), QStringLiteral("Animales: "));
}

// A frame's font and colour are its caption's; the controls inside keep the form's.
TEST_F(ControlsTest, AFramesCaptionFontDoesNotReachItsControls) {
    Controls& c = Shown();
    // Qt hands a parent's font and palette down to its children, so without a barrier the
    // underline and the colour would show on the option buttons too.
    c.Frame1.SetFontUnderline(true);
    c.Frame1.SetForeColor(0x00C00000);
    Settle();
    EXPECT_TRUE(c.Frame1.Widget()->font().underline());
    EXPECT_FALSE(c.Option1(1).Widget()->font().underline());
    EXPECT_NE(c.Option1(1).Widget()->palette().color(QPalette::WindowText),
              c.Frame1.Widget()->palette().color(QPalette::WindowText));
}

TEST_F(ControlsTest, ControlArraysPassTheIndexAndRefuseMissingOnes) {
    Controls& c = Shown();
    // Ascending by index, whatever the order of adding.
    EXPECT_EQ(c.Label2.Indexes(), std::vector<int>({3, 11}));
    EXPECT_EQ(c.Label2(11).Index(), 11);
    QTest::mouseClick(c.Label2(3).Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    Settle();
    EXPECT_EQ(c.events, QStringList({"Label2(3)"}));
    // Asking for a missing index throws and does not create an element; adding one that exists is
    // refused as well.
    EXPECT_THROW(c.Label2(4), std::out_of_range);
    EXPECT_THROW(c.Label2.Add(3), std::invalid_argument);
    // An element added later is wired like the others.
    c.Label2.Add(5).Create(&c, 0, 4500, 2000, 300, "nuevo");
    QTest::mouseClick(c.Label2(5).Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    Settle();
    EXPECT_EQ(c.events.last(), QStringLiteral("Label2(5)"));
}

// Printing measures text with an automatically sizing label: its width must be the
// caption's width in the font it asked for.
TEST_F(ControlsTest, AutoSizedLabelMeasuresItsCaption) {
    Controls& c = Shown();
    // Automatic sizing is switched on first, so both the font and the caption set after it have to
    // resize the label.
    c.Label1.SetAutoSize(true);
    c.Label1.SetFont("Times New Roman", 13.5, true, true);
    c.Label1.SetCaption("NOMBRE DEL CLIENTE");
    // FontFamily is the family really drawn with, while FontName further down still gives the name
    // the design asked for.
    ASSERT_EQ(c.Label1.FontFamily(), forms::MapFontFamily("Times New Roman"));
    const QFontMetricsF metrics(c.Label1.Widget()->font());
    const double expected = metrics.horizontalAdvance("NOMBRE DEL CLIENTE") * 15;
    // One twip is a fifteenth of a pixel, so a width rounded to whole pixels would generally miss
    // this tolerance.
    EXPECT_NEAR(c.Label1.Width(), expected, 1.0);
    const int shortWidth = c.Label1.Width();
    c.Label1.SetCaption("NOMBRE DEL CLIENTE Y MAS");
    EXPECT_GT(c.Label1.Width(), shortWidth);
    EXPECT_EQ(c.Label1.FontName(), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(c.Label1.FontSize(), 13.5);
    EXPECT_TRUE(c.Label1.FontBold());
    EXPECT_TRUE(c.Label1.FontItalic());
}

TEST_F(ControlsTest, LabelCaptionIsPlainText) {
    Controls& c = Shown();
    c.Label1.SetCaption("<b>PEREZ</b> & HIJOS");
    // With Qt's automatic text format the tags would be taken as markup and vanish from the label.
    EXPECT_EQ(static_cast<QLabel*>(c.Label1.Widget())->textFormat(), Qt::PlainText);
    EXPECT_EQ(c.Label1.Caption(), QStringLiteral("<b>PEREZ</b> & HIJOS"));
}

struct FontCase {
    const char* design;
    const char* family;
    const char* fallback;
};

class FontNames : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontNames, DesignFontsMapToTheirStandIns) {
    const QString mapped = forms::MapFontFamily(GetParam().design);
    // Either family will do.
    EXPECT_TRUE(mapped == GetParam().family || mapped == GetParam().fallback)
        << mapped.toStdString();
    QFont font(mapped);
    // QFontInfo tells which font Qt really uses, so a different family here means that Qt has put
    // another in its place.
    EXPECT_EQ(QFontInfo(font).family(), mapped) << "the font asked for is not installed";
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, FontNames,
    ::testing::Values(FontCase{"MS Sans Serif", "Liberation Sans", "DejaVu Sans"},
                      FontCase{"Times New Roman", "Liberation Serif", "DejaVu Serif"}));

// The raster "MS Sans Serif" of the designs is drawn at fixed pixel sizes, a size in
// between taking the nearer face; other fonts by their points. The control reports the
// design size it was given whatever it is drawn at.
struct TamanoCase {
    const char* design;
    double points;
    int pixels;  // 0: by the points
};

// GoogleTest finds this by the argument's namespace and prints it for a failing case instead of
// the struct's raw bytes.
void PrintTo(const TamanoCase& caso, std::ostream* os) { *os << caso.design << ' ' << caso.points; }

class FontSizes : public ControlsTest, public ::testing::WithParamInterface<TamanoCase> {};

TEST_P(FontSizes, DesignSizesAreDrawnAtThePixelsOfThePlatformsFaces) {
    Controls& c = Shown();
    const TamanoCase& caso = GetParam();
    // The pixel size Qt works out for these points on the current screen, so the cases that go by
    // points do not depend on the screen's resolution.
    const int porPuntos = QFontInfo([&] {
                              QFont f(forms::MapFontFamily(caso.design));
                              f.setPointSizeF(caso.points);
                              return f;
                          }())
                              .pixelSize();
    const int esperado = caso.pixels ? caso.pixels : porPuntos;
    // The unary plus turns each lambda into a plain function pointer. Two lambdas have two
    // different types, and the braced list could not be deduced without it.
    for (auto apply :
         {+[](forms::Control&ctl, const TamanoCase&k) { ctl.SetFont(k.design, k.points, true); },
          +[](forms::Control&ctl, const TamanoCase&k) {
              // Reached through the name and the size as well.
              ctl.SetFont("Times New Roman", 20);
              // Name and size start out as others, so each setter has to take effect. After this
              // line the new name still has 20 points, and SetFontSize must choose the pixels
              // again under that name.
              ctl.SetFontName(k.design);
              ctl.SetFontSize(k.points);
          }}) {
        apply(c.Label1, caso);
        const QFont font = c.Label1.Widget()->font();
        EXPECT_EQ(QFontInfo(font).family(), forms::MapFontFamily(caso.design));
        EXPECT_EQ(QFontInfo(font).pixelSize(), esperado);
        // For "MS Sans Serif" at 9.75 the font is drawn 11 pixels high, yet the control still
        // answers 9.75.
        EXPECT_DOUBLE_EQ(c.Label1.FontSize(), caso.points);
    }
    // Another design font for the same points takes its own size.
    c.Label1.SetFont(caso.design, caso.points);
    // Only the name changes, so the pixels fixed for the old font must give way: 9.75 points are
    // now measured as Qt measures them in the new family.
    c.Label1.SetFontName("Times New Roman");
    EXPECT_EQ(QFontInfo(c.Label1.Widget()->font()).pixelSize(),
              QFontInfo([&] {
                  QFont f(forms::MapFontFamily("Times New Roman"));
                  f.setPointSizeF(caso.points);
                  return f;
              }())
                  .pixelSize());
}

// 8 and 8.25 points share the 10 pixel face, and 9.75 and 10 the 11 pixel one. At 14 even "MS Sans
// Serif" goes by its points, so the fixed faces do not cover every size.
INSTANTIATE_TEST_SUITE_P(
    Fonts, FontSizes,
    ::testing::Values(TamanoCase{"MS Sans Serif", 8.25, 10}, TamanoCase{"MS Sans Serif", 8, 10},
                      TamanoCase{"MS Sans Serif", 9.75, 11}, TamanoCase{"MS Sans Serif", 10, 11},
                      TamanoCase{"MS Sans Serif", 14, 0}, TamanoCase{"Times New Roman", 8.25, 0},
                      TamanoCase{"Times New Roman", 9.75, 0}));

TEST_F(ControlsTest, AControlWithoutAFontOfItsOwnTakesItsWindowsDesignSize) {
    Controls& c = Shown();
    // Text1 is never given a font, so this is the default: 8.25 points, drawn at 10 pixels.
    EXPECT_EQ(QFontInfo(c.Text1.Widget()->font()).pixelSize(), 10);
    EXPECT_DOUBLE_EQ(c.Text1.FontSize(), 8.25);
    c.Text1.SetFontName("Times New Roman");
    EXPECT_DOUBLE_EQ(c.Text1.FontSize(), 8.25);
    // The size is kept but now goes by its points: at 15 twips to the pixel, which is 96 pixels to
    // the inch, 8.25 * 96 / 72 = 11.
    EXPECT_EQ(QFontInfo(c.Text1.Widget()->font()).pixelSize(), 11);
}

TEST_F(ControlsTest, EnterPressesTheDefaultButtonAndEscTheCancelOne) {
    Controls& c = Shown();
    std::vector<int> typed;
    c.Text1.KeyPress = [&typed](int& k) { typed.push_back(k); };
    Focus(c.Text1.Widget());
    PressKey(c.Text1.Widget(), Qt::Key_Return);
    PressKey(c.Text1.Widget(), Qt::Key_Escape);
    EXPECT_EQ(c.events, QStringList({"Command1", "Command2"}));
    // The two keys went to the buttons and never reached the box's KeyPress.
    EXPECT_TRUE(typed.empty());
    // Enter on a focused button presses that button.
    Focus(c.Command2.Widget());
    PressKey(c.Command2.Widget(), Qt::Key_Return);
    // Had Enter gone to the default button, the last entry would be Command1.
    EXPECT_EQ(c.events.last(), QStringLiteral("Command2"));
}

TEST_F(ControlsTest, RightButtonPopsUpTheMenuAndTheChosenItemRuns) {
    Controls& c = Shown();
    c.List1.AddItem("12-03-2023\tSI\tRABIA");
    Settle();
    // Chosen in advance, because the menu opens inside the MouseUp handler during the click below.
    boxes().ChoosePopup(0);
    // Qt gives the viewport of its scroll areas this object name. Item views take their mouse
    // events there, not on the outer widget.
    QTest::mouseClick(
        static_cast<QWidget*>(c.List1.Widget()->findChild<QWidget*>("qt_scrollarea_viewport")),
        Qt::RightButton, Qt::NoModifier, QPoint(10, 5));
    Settle();
    ASSERT_EQ(boxes().Popups().size(), 1u);
    EXPECT_EQ(boxes().Popups()[0].menu, QStringLiteral("Borrar"));
    EXPECT_EQ(boxes().Popups()[0].items, QStringList({"¿Eliminar?"}));  // hidden items are left out
    EXPECT_EQ(c.events, QStringList({"Eliminar"}));
}

TEST_F(ControlsTest, PicturesLoadByNameWithoutRegardToCase) {
    Controls& c = Shown();
    QTemporaryDir dir;
    QImage picture(120, 60, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Saved in lower case and asked for in upper case below, which a plain open would not find on
    // a file system that tells the two apart.
    ASSERT_TRUE(picture.save(dir.filePath("toby.bmp"), "BMP"));
    const QString byName = dir.filePath("TOBY.BMP");
    // Dir answers with the name as it stands on disk, without the folder, and with an empty string
    // when nothing matches.
    EXPECT_EQ(forms::Dir(byName), QStringLiteral("toby.bmp"));
    EXPECT_EQ(forms::Dir(dir.filePath("NADIE.BMP")), QString());

    EXPECT_TRUE(c.Picture1.LoadPicture(byName));
    // The picture's own size in twips, 1800 by 900, not that of the control, which is still 1200
    // wide.
    EXPECT_EQ(c.Picture1.PictureWidth(), 120 * 15);
    EXPECT_EQ(c.Picture1.PictureHeight(), 60 * 15);
    c.Picture1.SetAutoSize(true);
    // Automatic sizing must widen the control from 1200 to at least the picture's 1800.
    EXPECT_GE(c.Picture1.Width(), 120 * 15);

    c.Image1.SetStretch(true);
    EXPECT_TRUE(c.Image1.LoadPicture(byName));
    EXPECT_EQ(c.Image1.Width(), 1200);  // stretched into its own size
    c.Image1.Move(3960, 1680, 4215, 2107);
    // 2107 is no multiple of 15, so a height worked back from whole pixels would not match; the
    // control has to keep the twips it was given.
    EXPECT_EQ(c.Image1.Height(), 2107);
    c.Image1.ClearPicture();
    EXPECT_FALSE(c.Image1.HasPicture());

    // The temporary QFile closes at the end of the condition and leaves an empty file: the name is
    // found, but there is no image to read.
    ASSERT_TRUE(QFile(dir.filePath("roto.bmp")).open(QIODevice::WriteOnly));
    EXPECT_FALSE(c.Image1.LoadPicture(dir.filePath("ROTO.BMP")));
    EXPECT_FALSE(c.Image1.HasPicture());
}

TEST_F(ControlsTest, ColoursAreBlueGreenRedValues) {
    Controls& c = Shown();
    c.Label1.SetForeColor(0x00C00000);
    // Blue is in the high byte, green in the middle and red in the low one, so 0xC00000 is blue
    // 192. Qt's own RGB values run the other way, and passing the number straight on would give
    // red.
    EXPECT_EQ(c.Label1.Widget()->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    EXPECT_EQ(c.Label1.ForeColor(), 0x00C00000u);
    c.Line1.SetBorderColor(0x00C00000);
    c.Line1.SetBorderWidth(2);
    EXPECT_EQ(c.Line1.X2(), 6050);
    // The line is horizontal, from y 1080 to y 1080, so its widget would have no height if it did
    // not make room for the border's width.
    EXPECT_GE(c.Line1.Widget()->height(), 2);
}

// A main window whose toolbar, picture box and label come from MDIForm; this class only adds two
// buttons and notes the tag of the one clicked.
class ToolMain : public forms::MDIForm {
  public:
    QStringList clicked;
    ToolMain() {
        // Key, tag and tooltip in that order, then the picture. The key finds a button again and
        // the tag is what the click handler reads.
        Toolbar1.AddButton("Salir", "S", "Salir", forms::StockIcon::Exit);
        Toolbar1.AddButton("Datos", "G", "Datos Entidad", forms::StockIcon::Properties);
        Toolbar1.ButtonClick = [this](forms::ToolbarButton& b) { clicked << b.Tag(); };
    }
};

TEST_F(ControlsTest, ToolbarButtonsCarryTagTooltipAndPicture) {
    ToolMain& main = forms::Get<ToolMain>();
    main.Show();
    Settle();
    ASSERT_EQ(main.Toolbar1.ButtonCount(), 2);
    // Buttons count from 1, so 2 is the last one here and 3 throws.
    forms::ToolbarButton& datos = main.Toolbar1.Button(2);
    EXPECT_EQ(datos.Key(), QStringLiteral("Datos"));
    EXPECT_EQ(datos.ToolTipText(), QStringLiteral("Datos Entidad"));
    EXPECT_TRUE(datos.HasPicture());
    datos.SetToolTipText("Datos de la entidad");
    // Looked up by key, the same button shows the new text: both ways reach one object, not a
    // copy.
    EXPECT_EQ(main.Toolbar1.ButtonByKey("Datos")->ToolTipText(),
              QStringLiteral("Datos de la entidad"));
    ASSERT_NE(datos.Widget(), nullptr);
    QTest::mouseClick(datos.Widget(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(main.clicked, QStringList({"G"}));
    EXPECT_THROW(main.Toolbar1.Button(3), std::out_of_range);
    // The hidden measuring label is there, hidden.
    EXPECT_FALSE(main.Picture1.Visible());
    EXPECT_EQ(main.Etiqueta.Caption(), QStringLiteral("Label1"));
}

// Each shape is drawn as its kind, an opaque one filled with its back colour inside its
// outline only: the search's small red markers are filled circles, not squares.
struct ShapeCase {
    forms::ShapeKind kind;
    const char* name;
    int width, height;  // twips
    // Only a plain rectangle reaches this pixel; the round and the centred kinds leave the form's
    // white there.
    bool cornerFilled;  // the top-left pixel
    // Tells the kinds that span the full width from those held to the shorter side.
    bool besideFilled;  // a pixel near the left edge, halfway down
};

class ShapeKinds : public ControlsTest, public ::testing::WithParamInterface<ShapeCase> {};

// The white background makes each pixel outside the outline fail the test for red by its green and
// blue parts.
class ShapeForm : public forms::Form {
  public:
    forms::Shape Shape1;
    ShapeForm() {
        Move(0, 0, 3000, 2000);
        SetBackColor(0x00FFFFFF);
    }
};

TEST_P(ShapeKinds, DrawnAsItsKindAndFilledInsideItsOutline) {
    ShowMain();
    ShapeForm& f = forms::Get<ShapeForm>();
    const ShapeCase& c = GetParam();
    // Created here and not in the form's constructor because kind and size come from the case; it
    // is done before Show so that the first painting has them.
    f.Shape1.Create(&f, 120, 120, c.width, c.height, c.kind);
    f.Shape1.SetBackStyle(forms::BackStyle::Opaque);
    f.Shape1.SetBackColor(0x000000FF);
    // Outline and fill share one red, so a pixel counts as filled whichever of the two covers it.
    f.Shape1.SetBorderColor(0x000000FF);
    f.Show();
    Settle();
    // Grabbed from the form, as the user sees it over the form's white.
    const QImage image = f.ClientWidget()->grab(f.Shape1.Widget()->geometry()).toImage();
    // The limits leave room for slightly blended edge pixels.
    auto red = [&image](int x, int y) {
        const QColor pixel = image.pixelColor(x, y);
        return pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80;
    };
    const int w = image.width();
    const int h = image.height();
    EXPECT_TRUE(red(w / 2, h / 2));
    EXPECT_EQ(red(0, 0), c.cornerFilled);
    // 900 by 450 twips are 60 by 30 pixels. A square or circle of 30 in the middle starts at x 15,
    // so x 1 stays white, while an oval reaches the left edge at half height.
    EXPECT_EQ(red(1, h / 2), c.besideFilled);
}

// The search marker is 120 twips each way, 8 by 8 pixels: its circle fills the whole width, so the
// pixel beside the edge is red and the corner is not, unlike the wide Circle case.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShapeKinds,
    ::testing::Values(ShapeCase{forms::ShapeKind::Rectangle, "Rectangle", 900, 450, true, true},
                      ShapeCase{forms::ShapeKind::Square, "Square", 900, 450, false, false},
                      ShapeCase{forms::ShapeKind::Oval, "Oval", 900, 450, false, true},
                      ShapeCase{forms::ShapeKind::Circle, "Circle", 900, 450, false, false},
                      ShapeCase{forms::ShapeKind::RoundedRectangle, "RoundedRectangle", 900, 450,
                                false, true},
                      ShapeCase{forms::ShapeKind::Circle, "SearchMarker", 120, 120, false, true}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// Names the shape in a failure report, as the printer for the font sizes does.
void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

}  // namespace
}  // namespace formstest
