#pragma once
// The program's text tables: every text a user sees or a parameter file holds,
// as an English/Russian pair. Nothing changes them at run time.
//
// Each text is written once. Where one text serves several controls (the Exit
// caption of the button and of the menu item, the Copy item of the main menu
// and of the text viewer, ...) the later uses are built from the first
// constant, never from a second literal.
//
// Naming: a text that belongs to one control carries the control's name and
// the part it fills (Caption, Hint, HintEnd, ...); a main-menu item is a
// MenuTexts pair named after the item; row tables are arrays indexed by the
// value they describe.

#include "localisation/LangText.h"

namespace lt {

// A main-menu item: its caption and its tooltip. The tooltips have no bar,
// so the whole text also goes to the preview window's status line.
struct MenuTexts {
    LangText caption;
    LangText hint;
};

// ---------------------------------------------------------------------------
// Texts shared by several windows

// Start of the tooltips that describe a click (main window, text viewer,
// fonts viewer, About window).
inline constexpr LangText ClickHereTo{{" click here to ", " нажмите здесь, чтобы "}};
// Close buttons (text viewer, fonts viewer, message box, About window) and the
// Cancel button of the colour and print dialogs.
inline constexpr LangText CloseCaption{{"Close", "Закрыть"}};
// Tooltip of the close buttons of the message box and the About window.
inline constexpr LangText CloseHint{{" click here to close |", " нажмите здесь, чтобы закрыть |"}};
// End of the tooltip of the close buttons of the text viewer and the fonts viewer.
inline constexpr LangText CloseWindowHintEnd{{"close the current window", "закрыть текущее окно"}};
// The main window's Exit button and Exit menu item.
inline constexpr LangText ExitCaption{{"Exit", "Выйти"}};
inline constexpr LangText btnExitHint{
    {" click here to close the program and “Exit” |", " нажмите здесь, чтобы закрыть программу и “Выйти” |"}};
// Cancel buttons of the open and save dialogs, the message box and the file-exists dialog.
inline constexpr LangText CancelCaption{{"Cancel", "Отменить"}};
// Help buttons and the Help menu (main menu, text viewer, fonts viewer, common dialogs).
inline constexpr LangText HelpCaption{{"Help", "Помощь"}};

// ---------------------------------------------------------------------------
// Window titles

// Main window and help window.
inline constexpr LangText ProgramTitle{{"Glimmerset", "Glimmerset"}};
inline constexpr LangText PreviewTitle{{"Image of processed text", "Изображение обрабатываемого текста"}};
inline constexpr LangText TextViewerTitle{{"Parameters of the saved text", "Параметры сохранённого текста"}};
// Said by the viewer in a line of its own (and so printed too) where it shows
// less than the file holds: the bytes shown and the file's size; the length
// after which a line goes on in the next.
inline constexpr LangText ViewerFileCut{{"[The file is cut here: only its first %1 of %2 bytes are shown.]",
                                         "[Файл обрезан здесь: показаны только первые %1 из %2 байт.]"}};
inline constexpr LangText ViewerLineGoesOn{{"[The line above is longer than %1 characters and goes on below.]",
                                            "[Строка выше длиннее %1 символов и продолжается ниже.]"}};
inline constexpr LangText FontsViewerTitle{{"“Windows” font list", "Список шрифтов “Windows”"}};

// ---------------------------------------------------------------------------
// Main menu, in menu order

inline constexpr MenuTexts mnFile{{{"File", "Файл"}}, {{"file function", "файловые функции"}}};
inline constexpr MenuTexts mnOpen{{{"Open…", "Открыть…"}},
                                  {{"open file with saved image settings",
                                    "открыть файл с сохраненными настройкам изображения"}}};
inline constexpr MenuTexts mnLoad{{{"Load parameters…", "Загрузить параметры…"}},
                                  {{"load a file with saved image parameters into the editor",
                                    "загрузить файл с сохраненными параметрами изображения в редактор"}}};
inline constexpr MenuTexts mnSave{{{"Save…", "Сохранить…"}},
                                  {{"save file with image and parameters",
                                    "сохранить файл с изображением и параметрами"}}};
inline constexpr MenuTexts mnExit{ExitCaption, {{"close the program and “Exit”", "закрыть программу и “Выйти”"}}};
inline constexpr MenuTexts mnEdit{{{"Edit", "Правка"}}, {{"edit function", "функции редактирования"}}};
inline constexpr MenuTexts mnUndo{{{"Undo", "Отменить"}}, {{"undo the last action", "отменить последнее действие"}}};
inline constexpr MenuTexts mnCut{{{"Cut", "Вырезать"}},
                                 {{"cut the selection and put it into the Clipboard",
                                   "вырезать выделенную область и поместить ее в буфер обмена"}}};
// Also the Copy popup item of the text viewer, caption and tooltip.
inline constexpr MenuTexts mnCopy{{{"Copy", "Копировать"}},
                                  {{"copy the selection and put it into the clipboard",
                                    "копировать выделенную область и поместить ее в буфер обмена"}}};
inline constexpr MenuTexts mnPaste{{{"Paste", "Вставить"}},
                                   {{"paste content from the clipboard", "вставить содержимое буфера обмена"}}};
inline constexpr MenuTexts mnDelete{{{"Delete", "Удалить"}}, {{"delete the selected", "удалить выбранное"}}};
inline constexpr MenuTexts mnSelectAll{{{"Select All", "Выбрать всё"}},
                                       {{"select all items", "выделить все элементы"}}};
inline constexpr MenuTexts mnClear{{{"Clear", "Очистить"}},
                                   {{"clear area with entered data", "очистить область с введенными данными"}}};
inline constexpr MenuTexts mnOptions{{{"Options", "Опции"}}, {{"processing options", "опции обработки"}}};
inline constexpr MenuTexts mnInitial{{{"Initial", "Начальный"}},
                                     {{"set the initial values", "установить начальные значения"}}};
inline constexpr MenuTexts mnFonts{{{"«Windows» fonts", "Шрифты «Windows»"}},
                                   {{"view the list of fonts «Windows»", "посмотреть список шрифтов «Windows»"}}};
// The two checkable Options items; the first caption is also the label of
// the parameter file's row that marks a transparent picture.
inline constexpr MenuTexts mnTransparent{{{"Transparent background", "Прозрачный фон"}},
                                         {{"save the picture with a clear background, to lay it over any page or slide",
                                           "сохранять изображение с прозрачным фоном, чтобы класть его на любую страницу или слайд"}}};
inline constexpr MenuTexts mnHighDensity{{{"Also save for high-density screens (@2x)",
                                           "Также сохранять для экранов высокой плотности (@2x)"}},
                                         {{"Save writes the picture twice as large too, as NAME@2x beside NAME",
                                           "команда «Сохранить» пишет и изображение вдвое крупнее, как ИМЯ@2x рядом с ИМЯ"}}};
inline constexpr MenuTexts mnTools{{{"Tools", "Инструменты"}}, {{"tools function", "функции инструментарий"}}};
// The Russian tooltip separates its three words by no-break spaces.
inline constexpr MenuTexts mnLanguage{{{"Language", "Язык (Language)"}},
                                      {{"choice of interface language",
                                        "выбор\u00A0языка\u00A0интерфейса"}}};
// The tooltips of the two language items are built from mnLanguage's tooltip
// and the item's caption when the language is applied; they have none here.
inline constexpr MenuTexts mnEnglish{{{"English", "Английский (English)"}}, {{"", ""}}};
inline constexpr MenuTexts mnRussian{{{"Russian", "Русский (Russian)"}}, {{"", ""}}};
inline constexpr MenuTexts mnParams{{{"Show parameters", "Показать параметры"}},
                                    {{"show window with saved image parameters",
                                      "показать окно с сохраненными параметрами изображения"}}};
// The tooltip is followed by the Yes/No text of the Saving-settings state (NoYes).
inline constexpr MenuTexts mnSettings{{{"Saving settings", "Сохранение настроек"}},
                                      {{"saving window settings after the program is finished: ",
                                        "сохранение настроек окон при завершении работы программы: "}}};
inline constexpr MenuTexts mnHelp{HelpCaption, {{"help functions", "функции помощи"}}};
inline constexpr MenuTexts mnFirstAid{{{"First Aid", "Первая помощь"}},
                                      {{"display help information", "отобразить справочную информацию"}}};
inline constexpr MenuTexts mnAbout{{{"About…", "О программе…"}},
                                   {{"display program information", "отобразить информацию о программе"}}};

// ---------------------------------------------------------------------------
// Main window: captions and tooltip parts

// With its surrounding blanks removed, also a heading of the parameter file.
inline constexpr LangText grbTextCaption{{" Text parameters ", " Параметры текста "}};
// Also the button name inside the cmbFontName tooltip.
inline constexpr LangText btnFontNameCaption{{"Font name", "Имя шрифта"}};
inline constexpr LangText btnFontNameHintEnd{
    {"view the \r list of “Windows” fonts |", "посмотреть \r список шрифтов “Windows” |"}};
// The cmbFontName tooltip: start + btnFontNameCaption + middle + end.
inline constexpr LangText cmbFontNameHintStart{{" click on the «", " нажмите на кнопку «"}};
inline constexpr LangText cmbFontNameHintMiddle{{"» button to \r ", "», чтобы \r "}};
inline constexpr LangText cmbFontNameHintEnd{
    {"view the list of “Windows” fonts |", "посмотреть список шрифтов “Windows” |"}};
inline constexpr LangText grbFontParamCaption{{" Font parameters ", " Параметры шрифта "}};
// Also the parameter-file label of the font size.
inline constexpr LangText lblSizeCaption{{"Size", "Размер"}};
// Tooltip of lblSize, edSize and btnSize.
inline constexpr LangText lblSizeHint{{" font size (maximum: 255) |", " размер шрифта (максимум: 255) |"}};
inline constexpr LangText lblStyleCaption{{"Style", "Стиль"}};
// The lblStyle tooltip and the start of the style buttons' tooltips.
inline constexpr LangText lblStyleHint{{"font style", "стиль шрифта"}};
// Ends of the style buttons' tooltips; also the parameter-file labels of the style flags.
inline constexpr LangText btnBoldHint{{"Bold", "Полужирный"}};
inline constexpr LangText btnItalicHint{{"Italic", "Курсив"}};
inline constexpr LangText btnUnderlineHint{{"Underline", "Подчеркивание"}};
inline constexpr LangText btnStrikeoutHint{{"Strikeout", "Зачеркнутый"}};
// Also the parameter-file label of the alignment.
inline constexpr LangText lblAlignmentCaption{{"Alignment", "Выравнивание"}};
inline constexpr LangText lblAlignmentHint{
    {"text alignment relative to block boundaries", "выравнивание текста относительно границ блока"}};
inline constexpr LangText btnLeftHint{
    {"align text relative to the left border", "выровнять текст относительно левой границы"}};
inline constexpr LangText btnCenterHint{
    {"center the text between the borders of the block", "центрировать текст между границами блока"}};
inline constexpr LangText btnRightHint{
    {"align text relative to the right border", "выровнять текст относительно правой границы"}};
inline constexpr LangText cmbCharsetHint{{"font charset", "кодировка шрифта"}};
inline constexpr LangText grbFontColorCaption{{" Font color ", " Цвет шрифта "}};
inline constexpr LangText lblFG_DecimalHint{{"decimal value of text color", "десятичное значение цвета текста"}};
// With its surrounding blanks removed, also a heading of the parameter file.
inline constexpr LangText grbShadowCaption{{" Shadow parameters ", " Параметры тени "}};
inline constexpr LangText lblSW_DecimalHint{{"decimal value of shadow color", "десятичное значение цвета тени"}};
inline constexpr LangText cmbShadow_SizeHint{{" shadow size |", " размер тени |"}};
// The Russian text has no bar, so in Russian all of it also goes to the status line.
inline constexpr LangText cmbShadow_PosHint{{" shadow location |", " расположение тени "}};
inline constexpr LangText grbBackgroundCaption{{" Background param. ", " Параметры фона "}};
inline constexpr LangText lblBG_DecimalHint{{"decimal value of background color", "десятичное значение цвета фона"}};
// Also the OK button of the save dialog.
inline constexpr LangText btnSaveCaption{{"Save", "Сохранить"}};
inline constexpr LangText btnSaveHint{
    {"click here to save file with image \r and parameters", "нажмите здесь, чтобы сохранить файл с \r изображением и параметрами"}};

// The two values of the Saving-settings state and of the whole-picture indicator, false then true.
inline constexpr LangText NoYes[2]{{{"No", "Нет"}}, {{"Yes", "Да"}}};

// ---------------------------------------------------------------------------
// Row tables

// Names of the colour-box entries, indexed by StandardColorTable index:
// 0 the custom entry, 1..16 the named colours. Purple and Fuchsia share the
// Russian name.
inline constexpr LangText ColorNames[17]{
    {{"Custom…", "Пользовательский…"}},
    {{"Black", "Чёрный"}},
    {{"Maroon", "Тёмно-бордовый"}},
    {{"Green", "Зелёный"}},
    {{"Olive", "Оливковый"}},
    {{"Navy", "Тёмно-синий"}},
    {{"Purple", "Пурпурный"}},
    {{"Teal", "Сине-зелёный"}},
    {{"Gray", "Серый"}},
    {{"Silver", "Серебристый"}},
    {{"Red", "Красный"}},
    {{"Lime", "Лайм"}},
    {{"Yellow", "Жёлтый"}},
    {{"Blue", "Синий"}},
    {{"Fuchsia", "Пурпурный"}},
    {{"Aqua", "Морская волна"}},
    {{"White", "Белый"}},
};

// Channel names of the colour texts, red, green, blue: the same words as the
// colour names Red, Green and Blue.
inline constexpr LangText ChannelNames[3]{ColorNames[10], ColorNames[3], ColorNames[13]};

// Boolean texts, false then true, typographic quotes included.
inline constexpr LangText BooleanTexts[2]{{{"“NO”", "“НЕТ”"}}, {{"“YES”", "“ДА”"}}};

// Alignment texts indexed by the alignment code: 0 left, 1 right, 2 centre.
inline constexpr LangText AlignmentTexts[3]{
    {{"To the left", "Влево"}},
    {{"To the right", "Вправо"}},
    {{"At center", "По центру"}},
};

// Shadow position names indexed by ShadowPos.
inline constexpr LangText ShadowPositionNames[4]{
    {{"Left Top", "Слева вверху"}},
    {{"Left Bottom", "Слева нижний"}},
    {{"Right Bottom", "Справа нижний"}},
    {{"Right Top", "Справа вверху"}},
};

// ---------------------------------------------------------------------------
// Preview window

// Caption of the preview label while no text has been entered.
inline constexpr LangText PreviewPrompt{{" Please input text\r for processing", " Пожалуйста, введите\r текст для обработки"}};
// Start of the whole-picture indicator's tooltip; "Yes"/"No" and the bar follow.
inline constexpr LangText WholeImageIndication{{" indication of the whole image: ", " индикация всего изображения: "}};
// Size read-out; Width and Height are also parameter-file labels.
inline constexpr LangText PictureHeading{{"Picture", "Изображение"}};
// After the size read-out while the picture's background is transparent.
inline constexpr LangText TransparentStatus{{"transparent background", "прозрачный фон"}};
inline constexpr LangText WidthCaption{{"Width", "Ширина"}};
inline constexpr LangText HeightCaption{{"Height", "Высота"}};

// ---------------------------------------------------------------------------
// Text viewer (its Copy item uses mnCopy)

// Also the OK button of the print dialog.
inline constexpr LangText btnPrintCaption{{"Print", "Печать"}};
inline constexpr LangText btnPrintHintEnd{{"print current document", "распечатать текущий документ"}};
// The viewer's Select All popup item; the main menu has its own (mnSelectAll).
inline constexpr LangText ViewerSelectAllCaption{{"Select All", "Выделить всё"}};
inline constexpr LangText ViewerSelectAllHint{{"select the entire document", "выделить весь документ"}};
inline constexpr LangText ViewerCopyMessage{
    {"To copy the selected text to the clipboard,\rplease press the right mouse button",
     "Для копирования выделенного текста в буфер обмена,\rпожалуйста, нажмите правую кнопку мыши"}};
// The viewer's Load button and popup item: the file it shows goes into the
// editor at once, so neither caption has the dialog's ellipsis.
inline constexpr LangText btnLoadCaption{{"Load", "Загрузить"}};
inline constexpr LangText ViewerLoadCaption{{"Load parameters", "Загрузить параметры"}};
inline constexpr LangText ViewerLoadHint{
    {"load these parameters into the editor", "загрузить эти параметры в редактор"}};
inline constexpr LangText PrintErrorMessage{{"Error printing text", "Ошибка печати текста"}};

// ---------------------------------------------------------------------------
// Labels of the parameter file (besides the captions marked above)

inline constexpr LangText ParamTitle{{"Title", "Заглавие"}};
inline constexpr LangText ParamPosition{{"Position", "Позиция"}};
inline constexpr LangText ParamColor{{"Color", "Цвет"}};
inline constexpr LangText ParamRgbFormat{{"RGB format", "Формат RGB"}};
inline constexpr LangText ParamDecimal{{"Decimal", "Десятичный"}};
inline constexpr LangText ParamBackgroundColor{{"Background color", "Цвет фона"}};
// The row after the background colour that only a transparent picture has.
inline constexpr const LangText& ParamTransparentBackground = mnTransparent.caption;
inline constexpr LangText ParamFont{{"Font", "Шрифт"}};
inline constexpr LangText ParamName{{"Name", "Имя"}};
inline constexpr LangText ParamCharset{{"Charset", "Кодировка"}};

// ---------------------------------------------------------------------------
// Commands, progress and messages

inline constexpr LangText OpenDialogTitle{
    {"Please select file with image parameters for this program",
     "Пожалуйста, выберите файл с параметрами изображения для этой программы"}};
// File-type description of the Open dialog's filter.
inline constexpr LangText OpenDialogFileType{{"File with image parameters", "Файл с параметрами изображения"}};
// Looked up with DialogLanguage.
inline constexpr LangText SaveDialogTitle{
    {"Please assign a file to save the image and settings",
     "Пожалуйста, назначьте файл для сохранения изображения и настроек"}};
// First line of the progress title while saving and of the fonts viewer's busy text.
inline constexpr LangText FormationCaption{{"Formation", "Формирование"}};
// Second line of the progress title while saving.
inline constexpr LangText ProgressPleaseWait{{"Please wait", "Подождите"}};
// Second line of the fonts viewer's busy text.
inline constexpr LangText FontsPleaseWait{{"Please wait", "Пожалуйста,\rподождите"}};
// Question before closing with unsaved changes.
inline constexpr LangText SaveChangesQuestion{
    {"Text and/or parameters have been changed.\rDo you want to save the changes?\r",
     "Текст и/или параметры были изменены.\rВы хотите сохранить изменения?\r"}};
// Popup item of the fonts viewer.
inline constexpr LangText FontsPasteNameItem{{"Click here to paste this font name", "Нажмите здесь, чтобы вставить это имя шрифта"}};
// Help message of the fonts viewer.
inline constexpr LangText FontsHelpMessage{
    {"For copy font name:\r• please select line with font name;\r•  click mouse right button.",
     "Для копирования названия шрифта:\r• выберите строку с названием шрифта;\r• щелкните правой кнопкой мыши."}};
// The First Aid message. In the Russian text the "c" before «CTRL» is the Latin letter.
inline constexpr LangText FirstAidMessage{
    {"• When you select “Custom” color, then the \r  color selection dialog box opens\r"
     "• Text alignment relative to block boundaries \r  occurs in multi-line text\r"
     "• To quickly navigate through the “Font Name” list, \r  press the first letter of the name together with «CTRL»\r"
     "\rAttention:\tOnly visible part of the text is saved in\r\t\tthe image",
     "• При выборе “Пользовательского” цвета, \r  открывается диалоговое окно выбора цвета\r"
     "• Выравнивание текста относительно границ \r  блока происходит в многострочном тексте\r"
     "• Для быстрой навигации по списку “Имя шрифта” \r  нажмите первую букву имени вместе c «CTRL»\r"
     "\rВнимание:\tВ изображении сохраняется только \r\t\tвидимая часть текста"}};

}  // namespace lt
