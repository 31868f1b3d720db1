<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>DateEncodeError</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TErrDlg</name>
    <message>
        <source>Ovrin Checking/Debugging </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Diff:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalc Date: (YMD order)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalc Date: (DMY order)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results from 1000 random date pairs, 
calculating  years, months, weeks, and 
days differences.  Because months are not 
all the same length, differences are not 
always reversable.   .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause on error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make test repeatable (Main form &quot;Test&quot; button will repeat these tests)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report recalc differences of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report recalc differences of n or more days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or more days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop/Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Ovrin Date Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the date calculation you want </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate the difference between two dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add or subtract days to a specific date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference (years, months, weeks, days)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference (days)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For debugging: Generate 1000 random date pairs, 
calculate year, month, day differences, then 
recalculate Date2 from Date1 plus  Y, M, D values 
and display differences greater than specified amount.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test random date pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ovrin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ovrin on the web: %1</source>
        <extracomment>The link at the bottom of the main window; %1 is the web address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranslatedWording</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <extracomment>A count of years in a difference.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <extracomment>A count of months in a difference.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <extracomment>A count of weeks in a difference.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <extracomment>A count of days in a difference, and the whole difference in days.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the counts of a difference: &quot;1 year, 9 months&quot;. The checking dialog also shows it after the last count.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same date</source>
        <extracomment>Both result boxes, when the two dates are the same day.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YMD recalc order: </source>
        <extracomment>Checking dialog, before a long date: the from date moved by years, then months, then days.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMY recalc order: </source>
        <extracomment>Checking dialog, before a long date: the from date moved by days, then months, then years.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
