<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>quindral</name>
    <message>
        <source>Quindral</source>
        <translation>Quindral</translation>
    </message>
    <message>
        <source>Quindral </source>
        <extracomment>The trailing space is part of the caption.</extracomment>
        <translation>Quindral </translation>
    </message>
    <message>
        <source>&amp;Converter</source>
        <translation>&amp;Convert</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Sobre o &amp;Quindral</source>
        <translation>&amp;About Quindral</translation>
    </message>
    <message>
        <source>Volumes do computador</source>
        <translation>The computer&apos;s volumes</translation>
    </message>
    <message>
        <source>Pasta do personagem a converter</source>
        <translation>The folder of the character to convert</translation>
    </message>
    <message>
        <source>&amp;Personagem</source>
        <translation>C&amp;haracter</translation>
    </message>
    <message>
        <source>&amp;Prévia das mudanças…</source>
        <translation>&amp;Preview changes…</translation>
    </message>
    <message>
        <source>&amp;Converter coleção…</source>
        <translation>Convert &amp;collection…</translation>
    </message>
    <message>
        <source>&amp;Restaurar…</source>
        <translation>&amp;Restore…</translation>
    </message>
    <message>
        <source>&amp;Verificar…</source>
        <translation>C&amp;heck…</translation>
    </message>
    <message>
        <source>Converter para &amp;outra pasta…</source>
        <translation>Convert into &amp;another folder…</translation>
    </message>
    <message>
        <source>Escolha a pasta onde gravar o personagem convertido</source>
        <translation>Choose the folder to write the converted character to</translation>
    </message>
    <message>
        <source>Seu personagem foi convertido para o Novo Mugen na pasta:
%1

A pasta original não foi alterada.</source>
        <translation>Your character was converted for the new Mugen in the folder:
%1

The original folder was not changed.</translation>
    </message>
    <message>
        <source>Nenhum arquivo de personagem nesta pasta</source>
        <translation>No character files in this folder</translation>
    </message>
    <message>
        <source>já convertido</source>
        <translation>already converted</translation>
    </message>
    <message>
        <source>Uma conversão desta pasta foi interrompida e agora foi concluída.</source>
        <translation>A conversion of this folder was interrupted and has now been finished.</translation>
    </message>
    <message>
        <source>Uma conversão desta pasta foi interrompida e agora foi desfeita: os arquivos estão como antes dela.</source>
        <translation>A conversion of this folder was interrupted and has now been undone: the files are as they were before it.</translation>
    </message>
    <message>
        <source>Uma restauração desta pasta foi interrompida e agora foi concluída.</source>
        <translation>A restore of this folder was interrupted and has now been finished.</translation>
    </message>
    <message>
        <source>Uma restauração desta pasta foi interrompida e agora foi desfeita: os arquivos estão como antes dela.</source>
        <translation>A restore of this folder was interrupted and has now been undone: the files are as they were before it.</translation>
    </message>
    <message>
        <source>já usa a sintaxe nova (mugenversion = %1)</source>
        <translation>already uses the new syntax (mugenversion = %1)</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>Convertendo…</source>
        <translation>Converting…</translation>
    </message>
    <message>
        <source>Verificando…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>Prévia das mudanças</source>
        <translation>Preview of the changes</translation>
    </message>
    <message>
        <source>Antes</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Depois</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a file name, %2 its counts of changed and kept lines.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Mantida como estava: as regras não a entenderam; confira à mão</source>
        <translation>Kept as it was: the rules did not understand it; check it by hand</translation>
    </message>
    <message>
        <source>Linhas mantidas como estavam: as regras não as entenderam; confira à mão</source>
        <translation>Lines kept as they were: the rules did not understand them; check them by hand</translation>
    </message>
    <message>
        <source>Ocultar mudanças só de espaços</source>
        <translation>Hide changes of blanks only</translation>
    </message>
    <message numerus="yes">
        <source>%Ln linhas só mudam espaços</source>
        <translation>
            <numerusform>%Ln line only changes blanks</numerusform>
            <numerusform>%Ln lines only change blanks</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Verificar</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Gravidade</source>
        <translation>Severity</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Só os &amp;erros</source>
        <translation>&amp;Errors only</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Escolha a conversão a desfazer: os arquivos voltam a ser como eram antes dela, e ela e as conversões depois dela ficam desfeitas. Os arquivos substituídos ficam guardados em Backup.</source>
        <translation>Choose the conversion to undo: the files go back to what they were before it, and it and the conversions after it are undone. The files replaced are kept in Backup.</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>Não há conversões guardadas em Backup para restaurar.</source>
        <translation>There are no conversions kept in Backup to restore.</translation>
    </message>
    <message>
        <source>Conversão de %1: %2</source>
        <extracomment>%1 is a date and time, %2 the files.</extracomment>
        <translation>Conversion of %1: %2</translation>
    </message>
    <message>
        <source>Conversão de %1 (desfeita): %2</source>
        <translation>Conversion of %1 (undone): %2</translation>
    </message>
    <message>
        <source>Restauração de %1: %2</source>
        <translation>Restore of %1: %2</translation>
    </message>
    <message>
        <source>Original (antes da primeira conversão)</source>
        <translation>Original (before the first conversion)</translation>
    </message>
    <message>
        <source>Voltar os arquivos a como eram antes da conversão de %1? A conversão e as posteriores ficam desfeitas.</source>
        <translation>Put the files back as they were before the conversion of %1? That conversion and the later ones are undone.</translation>
    </message>
    <message>
        <source>Voltar os arquivos a como eram antes da primeira conversão? Todas as conversões ficam desfeitas.</source>
        <translation>Put the files back as they were before the first conversion? Every conversion is undone.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln arquivos restaurados. Os arquivos substituídos estão em:
%1</source>
        <extracomment>%1 is the folder that keeps the files replaced.</extracomment>
        <translation>
            <numerusform>%Ln file restored. The file replaced is in:
%1</numerusform>
            <numerusform>%Ln files restored. The files replaced are in:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Escolha a pasta da coleção</source>
        <translation>Choose the folder of the collection</translation>
    </message>
    <message>
        <source>Converter coleção</source>
        <translation>Convert collection</translation>
    </message>
    <message>
        <source>Procurando personagens…</source>
        <translation>Looking for characters…</translation>
    </message>
    <message>
        <source>Convertendo %1 (%2 de %3 prontos)…</source>
        <extracomment>%1 is the character in hand, %2 how many are done, %3 how many there are.</extracomment>
        <translation>Converting %1 (%2 of %3 done)…</translation>
    </message>
    <message>
        <source>Cancelando: os personagens em andamento terminam…</source>
        <translation>Cancelling: the characters in progress finish…</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Resultado da coleção</source>
        <translation>Results of the collection</translation>
    </message>
    <message>
        <source>Personagem</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Linhas alteradas</source>
        <translation>Lines changed</translation>
    </message>
    <message>
        <source>Linhas mantidas como estavam</source>
        <translation>Lines kept as they were</translation>
    </message>
    <message>
        <source>Verificação</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Falha</source>
        <translation>Failure</translation>
    </message>
    <message>
        <source>Convertido</source>
        <translation>Converted</translation>
    </message>
    <message>
        <source>Já convertido (pulado)</source>
        <translation>Already converted (skipped)</translation>
    </message>
    <message>
        <source>Já usa a sintaxe nova (pulado)</source>
        <translation>Already uses the new syntax (skipped)</translation>
    </message>
    <message>
        <source>Falhou</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Cancelado</source>
        <translation>Cancelled</translation>
    </message>
    <message numerus="yes">
        <source>Total (%Ln personagens)</source>
        <translation>
            <numerusform>Total (%Ln character)</numerusform>
            <numerusform>Total (%Ln characters)</numerusform>
        </translation>
    </message>
    <message>
        <source>Sobre o Quindral....</source>
        <translation>About Quindral....</translation>
    </message>
    <message>
        <source>QUINDRAL 2.0</source>
        <translation>QUINDRAL 2.0</translation>
    </message>
    <message>
        <source>Criação de:</source>
        <translation>Made by:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A conversão foi interrompida.

%1</source>
        <translation>The conversion was stopped.

%1</translation>
    </message>
    <message>
        <source>Não foi possível ler o volume %1.
O volume anterior continua selecionado.</source>
        <translation>The volume %1 could not be read.
The previous volume stays selected.</translation>
    </message>
    <message>
        <source>A pasta %1 não existe ou não pode ser lida.
Será mostrada a pasta do programa.</source>
        <translation>The folder %1 does not exist or cannot be read.
The program&apos;s folder is shown instead.</translation>
    </message>
    <message>
        <source>Não foi possível abrir %1.</source>
        <translation>%1 could not be opened.</translation>
    </message>
    <message>
        <source>Este personagem já usa a sintaxe nova (mugenversion = %1). Converter assim mesmo?</source>
        <extracomment>%1 is the mugenversion the character declares.</extracomment>
        <translation>This character already uses the new syntax (mugenversion = %1). Convert it anyway?</translation>
    </message>
    <message>
        <source>Não foi possível calcular a prévia.

%1</source>
        <translation>The preview could not be computed.

%1</translation>
    </message>
    <message>
        <source>Não foi possível verificar o personagem.

%1</source>
        <translation>The character could not be checked.

%1</translation>
    </message>
    <message>
        <source>Nenhum personagem encontrado em %1.</source>
        <translation>No characters found in %1.</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Converte personagens escritos para a versão antiga do motor para a sintaxe nova.</source>
        <translation>Converts characters written for the engine&apos;s old release to the new syntax.</translation>
    </message>
    <message>
        <source>pasta</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Pasta do personagem a mostrar ao abrir (padrão: a pasta do programa).</source>
        <translation>The folder of the character to show at start (default: the program&apos;s folder).</translation>
    </message>
    <message>
        <source>não foi possível verificar: %1</source>
        <extracomment>The collection table&apos;s check of a character that could not be checked; %1 says why.</extracomment>
        <translation>could not check: %1</translation>
    </message>
</context>
</TS>
