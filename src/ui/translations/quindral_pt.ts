<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>quindral</name>
    <message numerus="yes">
        <source>%Ln linhas só mudam espaços</source>
        <translation>
            <numerusform>%Ln linha só muda espaços</numerusform>
            <numerusform>%Ln linhas só mudam espaços</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln arquivos restaurados. Os arquivos substituídos estão em:
%1</source>
        <extracomment>%1 is the folder that keeps the files replaced.</extracomment>
        <translation>
            <numerusform>%Ln arquivo restaurado. O arquivo substituído está em:
%1</numerusform>
            <numerusform>%Ln arquivos restaurados. Os arquivos substituídos estão em:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Total (%Ln personagens)</source>
        <translation>
            <numerusform>Total (%Ln personagem)</numerusform>
            <numerusform>Total (%Ln personagens)</numerusform>
        </translation>
    </message>
</context>
</TS>
