#pragma once
// The forms layer: windows, controls, events and message boxes over Qt Widgets, in the
// vocabulary of the original forms runtime. Screens include this header and nothing of Qt
// Widgets.
//
// A screen:
//
//     #include "forms/Forms.h"
//
//     class Inicial : public forms::Form {
//     public:
//         forms::Label Label2;
//         forms::TextBox Text1;
//         forms::ListBox List1;
//         forms::CommandButton Command1;
//         forms::ControlArray<forms::Label> Label1;
//
//         Inicial() {
//             SetBorderStyle(forms::FormBorder::FixedSingle);
//             SetControlBox(false);
//             SetMinButton(false);
//             SetMaxButton(false);
//             Move(0, 0, 6060, 5820);                    // twips
//             SetFont("MS Sans Serif", 8.25);            // for controls without a font
//
//             Label2.Create(this, 0, 0, 6012, 732, "Label2");
//             Label2.SetAlignment(forms::Alignment::Center);
//             Label2.SetFont("Times New Roman", 28.5, true, true);
//             Label2.SetForeColor(0x00C00000);
//             Text1.Create(this, 360, 2040, 3492, 372);
//             Text1.SetFont("MS Sans Serif", 9.75, true);
//             List1.Create(this, 360, 2640, 3492, 2595, /*sorted=*/true);
//             Command1.Create(this, 4080, 2040, 1692, 492, "Nuevo Cliente");
//             Label1.Add(11).Create(this, 0, 0, 7000, 600);
//
//             Text1.Change = [this] { Text1_Change(); };
//             Text1.GotFocus = [this] { Text1.SelectAll(); };
//             Text1.KeyDown = [this](int& keyCode, int shift) { Text1_KeyDown(keyCode, shift); };
//             Text1.KeyPress = [this](int& keyAscii) { keyAscii = forms::UpperChar(keyAscii); };
//             List1.Click = [this] { List1_Click(); };
//             List1.DblClick = [this] { List1_DblClick(); };
//             Command1.Click = [this] { Command1_Click(); };
//             Label1.Wire(&forms::Label::Click, [this](int index) { Label1_Click(index); });
//         }
//
//     protected:
//         void Form_Load() override {           // runs before the form is visible
//             Move((forms::Screen::Width() - Width()) / 2,
//                  (forms::Screen::Height() - Height()) / 2 - 750);
//             List1.AddItems(rows);             // vector<pair<QString, int>>: one sort
//         }
//
//     private:
//         void Command1_Click() {
//             Hide();
//             forms::Get<Cliente>().Show();    // loads Cliente (Form_Load) when needed
//         }
//         void Command2_Click() {
//             if (forms::MsgBox("¿Desea borrar ...?", 292, "Quelvar") != forms::vbYes) return;
//             int row = List1.ListIndex();
//             List1.RemoveItem(row);
//         }
//         ...
//     };
//
// Elsewhere: forms::Get<Inicial>().List1.AddItem(text) loads Inicial if needed and returns
// where the row went; forms::IsLoaded<Cliente>(); forms::LoadedForms() for hiding all;
// Unload() runs Form_Unload and leaves the object alive until the handler returns; a modal
// dialog: forms::Get<ModEspRaz>().ShowModal(); (a Form built with Form::Style::Dialog).
//
// The main window derives from forms::MDIForm, adds its buttons to Toolbar1 in its
// constructor and wires Toolbar1.ButtonClick; main() does
//     forms::Get<Arrancar>().Show();  return app.exec();
//
// Every handler runs through forms::Dispatch: an error it lets escape rolls back through
// the hook of forms::SetErrorRollback, shows a warning box and the program goes on.

#include "forms/Application.h"
#include "forms/CheckBox.h"
#include "forms/ComboBox.h"
#include "forms/CommandButton.h"
#include "forms/Constants.h"
#include "forms/ControlArray.h"
#include "forms/Dispatch.h"
#include "forms/FileSearch.h"
#include "forms/FontMap.h"
#include "forms/Form.h"
#include "forms/FormRegistry.h"
#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/ListBox.h"
#include "forms/MDIForm.h"
#include "forms/Menu.h"
#include "forms/MenuItem.h"
#include "forms/MsgBox.h"
#include "forms/OptionButton.h"
#include "forms/PictureBox.h"
#include "forms/Screen.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"
#include "forms/TextCase.h"
#include "forms/TextOrder.h"
#include "forms/Toolbar.h"
#include "forms/ToolbarButton.h"
