; The installer of Quendrik for Windows, made by scripts/build-windows.sh:
;   makensis -DVERSION=8.5 -DVERSION_COMMAS=8,5 -DSTAGE=<installed folder>
;            -DFILES=<file list> -DSIZE_KB=<size> -DOUTFILE=<setup.exe> quendrik.nsi
; It installs the program into Program Files (for all users, as
; administrator) or into the user's own programs folder (for one user), with
; a Start menu entry and, if chosen, a shortcut on the desktop. Both start
; the program in Documents\Quendrik, where its list of saved spreads and its
; notes and pictures live; the uninstaller removes only the files it
; installed and never that folder.
; Silent: Quendrik-8.5-setup.exe /S [/AllUsers | /CurrentUser] [/D=folder]

Unicode true
; The 64-bit stub: the program is 64-bit only.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel user

!define NAME "Quendrik"
!define TITLE "Quendrik vs ${VERSION}"
!define EXE "MorvelinLumivark.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quendrik"
!define ACTIVE_SETUP_KEY "Software\Microsoft\Active Setup\Installed Components\Quendrik"
; LIST_FOLDER and MakeOwnListFolder.
!include "list-folder.nsh"

Name "${TITLE}"
OutFile "${OUTFILE}"
BrandingText "${TITLE}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${NAME}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!include MultiUser.nsh
!include MUI2.nsh
!include x64.nsh

!define MUI_ICON "${STAGE}\quendrik.ico"
!define MUI_UNICON "${STAGE}\quendrik.ico"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The program speaks Dutch; the installer too, with English for the rest.
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 "ProductName" "${NAME}"
VIAddVersionKey /LANG=0 "FileDescription" "${TITLE} installatie"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "The Quendrik developers"
VIAddVersionKey /LANG=0 "LegalCopyright" "The Quendrik developers"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_OK|MB_ICONSTOP "${TITLE} vraagt een 64-bits Windows."
    Abort
  ${EndIf}
  SetRegView 64
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Function StartProgram
  ExpandEnvStrings $0 "${LIST_FOLDER}"
  SetOutPath "$0"
  Exec '"$INSTDIR\${EXE}"'
FunctionEnd

; A shortcut to the program that starts in the list folder. CreateShortCut
; takes the working folder from $OUTDIR, which is set here, unexpanded.
!macro ProgramShortcut LINK
  Push $OUTDIR
  StrCpy $OUTDIR "${LIST_FOLDER}"
  CreateShortCut "${LINK}" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0 SW_SHOWNORMAL "" "${TITLE}"
  Pop $OUTDIR
!macroend

Section "${TITLE}" SecProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*"
  WriteUninstaller "$INSTDIR\Verwijderen.exe"
  ; The list folder: now for the user who installs, and for all users at
  ; their next logon (MaakLijstmap.exe, through Active Setup).
  Call MakeOwnListFolder
  ${If} $MultiUser.InstallMode == "AllUsers"
    WriteRegStr HKLM "${ACTIVE_SETUP_KEY}" "" "${TITLE}"
    WriteRegStr HKLM "${ACTIVE_SETUP_KEY}" "StubPath" '"$INSTDIR\MaakLijstmap.exe"'
    WriteRegStr HKLM "${ACTIVE_SETUP_KEY}" "Version" "${VERSION_COMMAS}"
    WriteRegDWORD HKLM "${ACTIVE_SETUP_KEY}" "IsInstalled" 1
  ${EndIf}
  !insertmacro ProgramShortcut "$SMPROGRAMS\${NAME}.lnk"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${TITLE}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "The Quendrik developers"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Verwijderen.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Verwijderen.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; Short: the components page shows some 25 characters of a name.
LangString NAME_DESKTOP ${LANG_DUTCH} "Bureaubladsnelkoppeling"
LangString NAME_DESKTOP ${LANG_ENGLISH} "Desktop shortcut"
Section "$(NAME_DESKTOP)" SecDesktop
  !insertmacro ProgramShortcut "$DESKTOP\${NAME}.lnk"
SectionEnd

LangString DESC_PROGRAM ${LANG_DUTCH} "Het programma, met Qt en de Nederlandse teksten van Qt."
LangString DESC_PROGRAM ${LANG_ENGLISH} "The program, with Qt and Qt's Dutch texts."
LangString DESC_DESKTOP ${LANG_DUTCH} "Een snelkoppeling naar Quendrik op het bureaublad."
LangString DESC_DESKTOP ${LANG_ENGLISH} "A shortcut to Quendrik on the desktop."
!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} $(DESC_PROGRAM)
  !insertmacro MUI_DESCRIPTION_TEXT ${SecDesktop} $(DESC_DESKTOP)
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; Only what the installer put there goes: the list, the notes and the
; pictures are in the user's Documents folder and stay.
Section "Uninstall"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  Delete "$DESKTOP\${NAME}.lnk"
  !include "${FILES}"
  Delete "$INSTDIR\Verwijderen.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ${If} $MultiUser.InstallMode == "AllUsers"
    DeleteRegKey HKLM "${ACTIVE_SETUP_KEY}"
  ${EndIf}
SectionEnd
