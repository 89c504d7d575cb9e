// Every text the windows write themselves, in one place (what the core reports is worded in src/words): the Portuguese
// source of their translations (UTF-8), each marked for Qt's lupdate in the context "quindral". Text() gives one in the
// language installed (InstallTranslations); a "//:" line is a note for the translator.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace quindral::ui::texts {

inline constexpr char kAppTitle[] = QT_TRANSLATE_NOOP("quindral", "Quindral");

// Main window.
//: The trailing space is part of the caption.
inline constexpr char kMainCaption[] = QT_TRANSLATE_NOOP("quindral", "Quindral ");
// An "&" marks the letter that Alt takes to the control; it is not shown.
inline constexpr char kConvert[] = QT_TRANSLATE_NOOP("quindral", "&Converter");
inline constexpr char kQuit[] = QT_TRANSLATE_NOOP("quindral", "&Sair");
inline constexpr char kAboutEntry[] = QT_TRANSLATE_NOOP("quindral", "Sobre o &Quindral");
inline constexpr char kVolumesTip[] = QT_TRANSLATE_NOOP("quindral", "Volumes do computador");
inline constexpr char kFoldersTip[] = QT_TRANSLATE_NOOP("quindral", "Pasta do personagem a converter");
inline constexpr char kCharacterMenu[] = QT_TRANSLATE_NOOP("quindral", "&Personagem");
inline constexpr char kPreviewEntry[] = QT_TRANSLATE_NOOP("quindral", "&Prévia das mudanças…");
inline constexpr char kCollectionEntry[] = QT_TRANSLATE_NOOP("quindral", "&Converter coleção…");
inline constexpr char kRestoreEntry[] = QT_TRANSLATE_NOOP("quindral", "&Restaurar…");
inline constexpr char kCheckEntry[] = QT_TRANSLATE_NOOP("quindral", "&Verificar…");
inline constexpr char kConvertIntoEntry[] = QT_TRANSLATE_NOOP("quindral", "Converter para &outra pasta…");
// Converting into another folder: where to, and what became of it.
inline constexpr char kChooseOutput[] =
    QT_TRANSLATE_NOOP("quindral", "Escolha a pasta onde gravar o personagem convertido");
inline constexpr char kConvertedInto[] = QT_TRANSLATE_NOOP(
    "quindral", "Seu personagem foi convertido para o Novo Mugen na pasta:\n%1\n\nA pasta original não foi alterada.");

// Status line: the chosen folder's character.
inline constexpr char kNoCharacterFiles[] = QT_TRANSLATE_NOOP("quindral", "Nenhum arquivo de personagem nesta pasta");
inline constexpr char kAlreadyConvertedMark[] = QT_TRANSLATE_NOOP("quindral", "já convertido");
// Said when the chosen folder was left in the middle of a change, once it is dealt with.
inline constexpr char kConversionFinished[] =
    QT_TRANSLATE_NOOP("quindral", "Uma conversão desta pasta foi interrompida e agora foi concluída.");
inline constexpr char kConversionUndone[] = QT_TRANSLATE_NOOP(
    "quindral", "Uma conversão desta pasta foi interrompida e agora foi desfeita: os arquivos estão como antes dela.");
inline constexpr char kRestoreFinished[] =
    QT_TRANSLATE_NOOP("quindral", "Uma restauração desta pasta foi interrompida e agora foi concluída.");
inline constexpr char kRestoreUndone[] = QT_TRANSLATE_NOOP(
    "quindral",
    "Uma restauração desta pasta foi interrompida e agora foi desfeita: os arquivos estão como antes dela.");
inline constexpr char kNewerSyntaxMark[] = QT_TRANSLATE_NOOP("quindral", "já usa a sintaxe nova (mugenversion = %1)");
inline constexpr char kStatusSeparator[] = QT_TRANSLATE_NOOP("quindral", " · ");
inline constexpr char kConverting[] = QT_TRANSLATE_NOOP("quindral", "Convertendo…");
inline constexpr char kChecking[] = QT_TRANSLATE_NOOP("quindral", "Verificando…");

// Preview of a conversion.
inline constexpr char kPreviewCaption[] = QT_TRANSLATE_NOOP("quindral", "Prévia das mudanças");
inline constexpr char kPreviewOldNumber[] = QT_TRANSLATE_NOOP("quindral", "Antes");
inline constexpr char kPreviewNewNumber[] = QT_TRANSLATE_NOOP("quindral", "Depois");
inline constexpr char kPreviewLine[] = QT_TRANSLATE_NOOP("quindral", "Linha");
//: %1 is a file name, %2 its counts of changed and kept lines.
inline constexpr char kPreviewFileItem[] = QT_TRANSLATE_NOOP("quindral", "%1 (%2)");
inline constexpr char kPreviewKeptTip[] =
    QT_TRANSLATE_NOOP("quindral", "Mantida como estava: as regras não a entenderam; confira à mão");
inline constexpr char kPreviewKeptHeading[] =
    QT_TRANSLATE_NOOP("quindral", "Linhas mantidas como estavam: as regras não as entenderam; confira à mão");
inline constexpr char kPreviewHideBlankOnly[] = QT_TRANSLATE_NOOP("quindral", "Ocultar mudanças só de espaços");
inline constexpr char kPreviewBlankOnly[] = QT_TRANSLATE_N_NOOP("quindral", "%Ln linhas só mudam espaços");
inline constexpr char kClose[] = QT_TRANSLATE_NOOP("quindral", "&Fechar");

// The check of a character.
inline constexpr char kCheckCaption[] = QT_TRANSLATE_NOOP("quindral", "Verificar");
inline constexpr char kCheckFile[] = QT_TRANSLATE_NOOP("quindral", "Arquivo");
inline constexpr char kCheckLine[] = QT_TRANSLATE_NOOP("quindral", "Linha");
inline constexpr char kCheckSeverity[] = QT_TRANSLATE_NOOP("quindral", "Gravidade");
inline constexpr char kCheckMessage[] = QT_TRANSLATE_NOOP("quindral", "Mensagem");
inline constexpr char kCheckErrorsOnly[] = QT_TRANSLATE_NOOP("quindral", "Só os &erros");

// Restoring a character from its Backup folder.
inline constexpr char kRestoreCaption[] = QT_TRANSLATE_NOOP("quindral", "Restaurar");
inline constexpr char kRestoreExplanation[] =
    QT_TRANSLATE_NOOP("quindral",
                      "Escolha a conversão a desfazer: os arquivos voltam a ser como eram antes dela, e ela e as "
                      "conversões depois dela ficam desfeitas. Os arquivos substituídos ficam guardados em Backup.");
inline constexpr char kRestoreButton[] = QT_TRANSLATE_NOOP("quindral", "&Restaurar");
inline constexpr char kNothingToRestore[] =
    QT_TRANSLATE_NOOP("quindral", "Não há conversões guardadas em Backup para restaurar.");
// A generation in the list: its run's date and time, then its files.
//: %1 is a date and time, %2 the files.
inline constexpr char kRestoreRowConversion[] = QT_TRANSLATE_NOOP("quindral", "Conversão de %1: %2");
inline constexpr char kRestoreRowUndone[] = QT_TRANSLATE_NOOP("quindral", "Conversão de %1 (desfeita): %2");
inline constexpr char kRestoreRowRestore[] = QT_TRANSLATE_NOOP("quindral", "Restauração de %1: %2");
inline constexpr char kRestoreOriginal[] = QT_TRANSLATE_NOOP("quindral", "Original (antes da primeira conversão)");
inline constexpr char kRestoreQuestion[] = QT_TRANSLATE_NOOP(
    "quindral",
    "Voltar os arquivos a como eram antes da conversão de %1? A conversão e as posteriores ficam desfeitas.");
inline constexpr char kRestoreOriginalQuestion[] = QT_TRANSLATE_NOOP(
    "quindral", "Voltar os arquivos a como eram antes da primeira conversão? Todas as conversões ficam desfeitas.");
//: %1 is the folder that keeps the files replaced.
inline constexpr char kRestored[] =
    QT_TRANSLATE_N_NOOP("quindral", "%Ln arquivos restaurados. Os arquivos substituídos estão em:\n%1");

// Converting a collection.
inline constexpr char kChooseCollection[] = QT_TRANSLATE_NOOP("quindral", "Escolha a pasta da coleção");
inline constexpr char kCollectionCaption[] = QT_TRANSLATE_NOOP("quindral", "Converter coleção");
inline constexpr char kSearchingCharacters[] = QT_TRANSLATE_NOOP("quindral", "Procurando personagens…");
//: %1 is the character in hand, %2 how many are done, %3 how many there are.
inline constexpr char kConvertingCharacter[] = QT_TRANSLATE_NOOP("quindral", "Convertendo %1 (%2 de %3 prontos)…");
inline constexpr char kCancelling[] =
    QT_TRANSLATE_NOOP("quindral", "Cancelando: os personagens em andamento terminam…");
inline constexpr char kCancel[] = QT_TRANSLATE_NOOP("quindral", "&Cancelar");
inline constexpr char kCollectionResultsCaption[] = QT_TRANSLATE_NOOP("quindral", "Resultado da coleção");
inline constexpr char kResultCharacter[] = QT_TRANSLATE_NOOP("quindral", "Personagem");
inline constexpr char kResultOutcome[] = QT_TRANSLATE_NOOP("quindral", "Resultado");
inline constexpr char kResultFiles[] = QT_TRANSLATE_NOOP("quindral", "Arquivos");
inline constexpr char kResultChangedLines[] = QT_TRANSLATE_NOOP("quindral", "Linhas alteradas");
inline constexpr char kResultKeptLines[] = QT_TRANSLATE_NOOP("quindral", "Linhas mantidas como estavam");
inline constexpr char kResultCheck[] = QT_TRANSLATE_NOOP("quindral", "Verificação");
inline constexpr char kResultFailure[] = QT_TRANSLATE_NOOP("quindral", "Falha");
inline constexpr char kOutcomeConverted[] = QT_TRANSLATE_NOOP("quindral", "Convertido");
inline constexpr char kOutcomeSkipped[] = QT_TRANSLATE_NOOP("quindral", "Já convertido (pulado)");
inline constexpr char kOutcomeNewerSyntax[] = QT_TRANSLATE_NOOP("quindral", "Já usa a sintaxe nova (pulado)");
inline constexpr char kOutcomeFailed[] = QT_TRANSLATE_NOOP("quindral", "Falhou");
inline constexpr char kOutcomeCancelled[] = QT_TRANSLATE_NOOP("quindral", "Cancelado");
inline constexpr char kResultTotal[] = QT_TRANSLATE_N_NOOP("quindral", "Total (%Ln personagens)");

// About window.
inline constexpr char kAboutCaption[] = QT_TRANSLATE_NOOP("quindral", "Sobre o Quindral....");
inline constexpr char kAboutTitle[] = QT_TRANSLATE_NOOP("quindral", "QUINDRAL 2.0");
inline constexpr char kMadeBy[] = QT_TRANSLATE_NOOP("quindral", "Criação de:");
inline constexpr char kOk[] = QT_TRANSLATE_NOOP("quindral", "OK");

// Message boxes; %1 is a path or an address.
inline constexpr char kConversionStopped[] = QT_TRANSLATE_NOOP("quindral", "A conversão foi interrompida.\n\n%1");
inline constexpr char kVolumeUnreadable[] =
    QT_TRANSLATE_NOOP("quindral", "Não foi possível ler o volume %1.\nO volume anterior continua selecionado.");
inline constexpr char kFolderMissing[] =
    QT_TRANSLATE_NOOP("quindral", "A pasta %1 não existe ou não pode ser lida.\nSerá mostrada a pasta do programa.");
inline constexpr char kLinkFailed[] = QT_TRANSLATE_NOOP("quindral", "Não foi possível abrir %1.");
// Asked before converting a character that declares a newer release.
//: %1 is the mugenversion the character declares.
inline constexpr char kNewerSyntaxQuestion[] =
    QT_TRANSLATE_NOOP("quindral", "Este personagem já usa a sintaxe nova (mugenversion = %1). Converter assim mesmo?");
inline constexpr char kPreviewFailed[] = QT_TRANSLATE_NOOP("quindral", "Não foi possível calcular a prévia.\n\n%1");
inline constexpr char kCheckFailed[] = QT_TRANSLATE_NOOP("quindral", "Não foi possível verificar o personagem.\n\n%1");
//: The collection table's check of a character that could not be checked; %1 says why.
inline constexpr char kCollectionCheckFailed[] = QT_TRANSLATE_NOOP("quindral", "não foi possível verificar: %1");
inline constexpr char kNoCharacters[] = QT_TRANSLATE_NOOP("quindral", "Nenhum personagem encontrado em %1.");
// The answers of a yes-or-no question.
inline constexpr char kYes[] = QT_TRANSLATE_NOOP("quindral", "Sim");
inline constexpr char kNo[] = QT_TRANSLATE_NOOP("quindral", "Não");

// Command line.
inline constexpr char kCommandLineSummary[] =
    QT_TRANSLATE_NOOP("quindral", "Converte personagens escritos para a versão antiga do motor para a sintaxe nova.");
inline constexpr char kFolderArgument[] = QT_TRANSLATE_NOOP("quindral", "pasta");
inline constexpr char kFolderArgumentHelp[] =
    QT_TRANSLATE_NOOP("quindral", "Pasta do personagem a mostrar ao abrir (padrão: a pasta do programa).");

inline constexpr char kContext[] = "quindral";

// A text above in the language of the windows.
inline QString Text(const char* text) { return QCoreApplication::translate(kContext, text); }

// A text above that holds a count (%Ln), in the form the count takes in the language of the windows.
inline QString Text(const char* text, qsizetype count) {
  return QCoreApplication::translate(kContext, text, nullptr, static_cast<int>(count));
}

}  // namespace quindral::ui::texts
