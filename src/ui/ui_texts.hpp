// Every text the desktop program shows, in one place (UTF-8).
#pragma once

#include <QString>

namespace quindral::ui::texts {

inline constexpr char kAppTitle[] = "Quindral";

// Main window.
inline constexpr char kMainCaption[] = "Quindral ";  // the trailing space is part of the caption
// An "&" marks the letter that Alt takes to the control; it is not shown.
inline constexpr char kConvert[] = "&Converter";
inline constexpr char kQuit[] = "&Sair";
inline constexpr char kAboutEntry[] = "Sobre o &Quindral";
inline constexpr char kVolumesTip[] = "Volumes do computador";
inline constexpr char kFoldersTip[] = "Pasta do personagem a converter";
inline constexpr char kCharacterMenu[] = "&Personagem";
inline constexpr char kPreviewEntry[] = "&Prévia das mudanças…";
inline constexpr char kCollectionEntry[] = "&Converter coleção…";
inline constexpr char kRestoreEntry[] = "&Restaurar…";
inline constexpr char kCheckEntry[] = "&Verificar…";
inline constexpr char kConvertIntoEntry[] = "Converter para &outra pasta…";
// Converting into another folder: where to, and what became of it.
inline constexpr char kChooseOutput[] = "Escolha a pasta onde gravar o personagem convertido";
inline constexpr char kConvertedInto[] =
    "Seu personagem foi convertido para o Novo Mugen na pasta:\n%1\n\nA pasta original não foi alterada.";

// Status line: the chosen folder's character.
inline constexpr char kNoCharacterFiles[] = "Nenhum arquivo de personagem nesta pasta";
inline constexpr char kAlreadyConvertedMark[] = "já convertido";
// Said when the chosen folder was left in the middle of a change, once it is dealt with.
inline constexpr char kConversionFinished[] = "Uma conversão desta pasta foi interrompida e agora foi concluída.";
inline constexpr char kConversionUndone[] =
    "Uma conversão desta pasta foi interrompida e agora foi desfeita: os arquivos estão como antes dela.";
inline constexpr char kRestoreFinished[] = "Uma restauração desta pasta foi interrompida e agora foi concluída.";
inline constexpr char kRestoreUndone[] =
    "Uma restauração desta pasta foi interrompida e agora foi desfeita: os arquivos estão como antes dela.";
inline constexpr char kNewerSyntaxMark[] = "já usa a sintaxe nova (mugenversion = %1)";
inline constexpr char kStatusSeparator[] = " · ";
inline constexpr char kConverting[] = "Convertendo…";
inline constexpr char kChecking[] = "Verificando…";

// Preview of a conversion.
inline constexpr char kPreviewCaption[] = "Prévia das mudanças";
inline constexpr char kPreviewOldNumber[] = "Antes";
inline constexpr char kPreviewNewNumber[] = "Depois";
inline constexpr char kPreviewLine[] = "Linha";
inline constexpr char kPreviewFileItem[] = "%1 (%2)";  // file name, changed and kept lines
inline constexpr char kPreviewKeptTip[] = "Mantida como estava: as regras não a entenderam; confira à mão";
inline constexpr char kPreviewKeptHeading[] =
    "Linhas mantidas como estavam: as regras não as entenderam; confira à mão";
inline constexpr char kPreviewHideBlankOnly[] = "Ocultar mudanças só de espaços";
inline constexpr char kPreviewBlankOnlyOne[] = "%1 linha só muda espaços";
inline constexpr char kPreviewBlankOnlyMany[] = "%1 linhas só mudam espaços";
inline constexpr char kClose[] = "&Fechar";

// The check of a character.
inline constexpr char kCheckCaption[] = "Verificar";
inline constexpr char kCheckFile[] = "Arquivo";
inline constexpr char kCheckLine[] = "Linha";
inline constexpr char kCheckSeverity[] = "Gravidade";
inline constexpr char kCheckMessage[] = "Mensagem";
inline constexpr char kCheckErrorsOnly[] = "Só os &erros";

// Restoring a character from its Backup folder.
inline constexpr char kRestoreCaption[] = "Restaurar";
inline constexpr char kRestoreExplanation[] =
    "Escolha a conversão a desfazer: os arquivos voltam a ser como eram antes dela, e ela e as "
    "conversões depois dela ficam desfeitas. Os arquivos substituídos ficam guardados em Backup.";
inline constexpr char kRestoreButton[] = "&Restaurar";
inline constexpr char kNothingToRestore[] = "Não há conversões guardadas em Backup para restaurar.";
// A generation in the list: its run's date and time, then its files.
inline constexpr char kRestoreRowConversion[] = "Conversão de %1: %2";
inline constexpr char kRestoreRowUndone[] = "Conversão de %1 (desfeita): %2";
inline constexpr char kRestoreRowRestore[] = "Restauração de %1: %2";
inline constexpr char kRestoreOriginal[] = "Original (antes da primeira conversão)";
inline constexpr char kRestoreQuestion[] =
    "Voltar os arquivos a como eram antes da conversão de %1? A conversão e as posteriores ficam desfeitas.";
inline constexpr char kRestoreOriginalQuestion[] =
    "Voltar os arquivos a como eram antes da primeira conversão? Todas as conversões ficam desfeitas.";
inline constexpr char kRestoredOne[] = "1 arquivo restaurado. O arquivo substituído está em:\n%1";
inline constexpr char kRestoredMany[] = "%1 arquivos restaurados. Os arquivos substituídos estão em:\n%2";

// Converting a collection.
inline constexpr char kChooseCollection[] = "Escolha a pasta da coleção";
inline constexpr char kCollectionCaption[] = "Converter coleção";
inline constexpr char kSearchingCharacters[] = "Procurando personagens…";
inline constexpr char kConvertingCharacter[] = "Convertendo %1 (%2 de %3 prontos)…";
inline constexpr char kCancelling[] = "Cancelando: os personagens em andamento terminam…";
inline constexpr char kCancel[] = "&Cancelar";
inline constexpr char kCollectionResultsCaption[] = "Resultado da coleção";
inline constexpr char kResultCharacter[] = "Personagem";
inline constexpr char kResultOutcome[] = "Resultado";
inline constexpr char kResultFiles[] = "Arquivos";
inline constexpr char kResultChangedLines[] = "Linhas alteradas";
inline constexpr char kResultKeptLines[] = "Linhas mantidas como estavam";
inline constexpr char kResultCheck[] = "Verificação";
inline constexpr char kResultFailure[] = "Falha";
inline constexpr char kOutcomeConverted[] = "Convertido";
inline constexpr char kOutcomeSkipped[] = "Já convertido (pulado)";
inline constexpr char kOutcomeNewerSyntax[] = "Já usa a sintaxe nova (pulado)";
inline constexpr char kOutcomeFailed[] = "Falhou";
inline constexpr char kOutcomeCancelled[] = "Cancelado";
inline constexpr char kResultTotal[] = "Total (%1 personagens)";

// About window.
inline constexpr char kAboutCaption[] = "Sobre o Quindral....";
inline constexpr char kAboutTitle[] = "QUINDRAL 2.0";
inline constexpr char kMadeBy[] = "Criação de:";
inline constexpr char kOk[] = "OK";

// Message boxes; %1 is a path or an address.
inline constexpr char kConversionStopped[] = "A conversão foi interrompida.\n\n%1";
inline constexpr char kVolumeUnreadable[] =
    "Não foi possível ler o volume %1.\nO volume anterior continua selecionado.";
inline constexpr char kFolderMissing[] =
    "A pasta %1 não existe ou não pode ser lida.\nSerá mostrada a pasta do programa.";
inline constexpr char kLinkFailed[] = "Não foi possível abrir %1.";
// Asked before converting a character that declares a newer release; %1 is the declared mugenversion.
inline constexpr char kNewerSyntaxQuestion[] =
    "Este personagem já usa a sintaxe nova (mugenversion = %1). Converter assim mesmo?";
inline constexpr char kPreviewFailed[] = "Não foi possível calcular a prévia.\n\n%1";
inline constexpr char kCheckFailed[] = "Não foi possível verificar o personagem.\n\n%1";
inline constexpr char kNoCharacters[] = "Nenhum personagem encontrado em %1.";
// The answers of a yes-or-no question.
inline constexpr char kYes[] = "Sim";
inline constexpr char kNo[] = "Não";

// Command line.
inline constexpr char kCommandLineSummary[] =
    "Converte personagens escritos para a versão antiga do motor para a sintaxe nova.";
inline constexpr char kFolderArgument[] = "pasta";
inline constexpr char kFolderArgumentHelp[] = "Pasta do personagem a mostrar ao abrir (padrão: a pasta do programa).";

inline QString Text(const char* text) { return QString::fromUtf8(text); }

}  // namespace quindral::ui::texts
