// The sample listing of the text diff window and its edited copy: a routine
// that compares two texts line by line. The copy differs in line 1, moves
// base line 11 to line 14, and changes lines 20 and 24.

#include "demos/webcharts/windowProDiffViewer.h"

#include <QStringList>

// clang-format off
QString windowProDiffVIewer::SampleBaseText() {
  // The first line follows the opening delimiter directly and End Sub stands right before the
  // closing one, so the text has neither an empty first line nor a final line feed.
  // SampleCompareText() edits by fixed line number: a line added or removed among the first 24
  // here makes its edits hit other lines.
  static const char* const text = R"LISTING(Private Sub buildDiff()
  diffs.RemoveAll

  ' An empty text: every line of the other one is added.
  If TextBase = "" Or TextCompare = "" Then
    If TextCompare <> "" Then
      Var lines() As String = TextCompare.ToArray(EndOfLine)
      For i As Integer = 0 To lines.LastIndex
        Var dr As New DiffRange
        dr.ChangeType = ChangeTypes.Added
        dr.LineStart = 0
        dr.LineCompare = i + 1
        dr.Text = lines(i)
        diffs.Add(dr)
      Next
    End If
    Return
  End If

  Var baseLines() As String = TextBase.ToArray(EndOfLine)
  Var compareLines() As String = TextCompare.ToArray(EndOfLine)
  Var n As Integer = baseLines.Count
  Var m As Integer = compareLines.Count
  Var width As Integer = m + 1

  ' Longest common run of the first i and j lines, (n + 1) x (m + 1) in one array.
  Var table() As Integer
  table.ResizeTo((n + 1) * width - 1)
  For i As Integer = 1 To n
    For j As Integer = 1 To m
      If baseLines(i - 1) = compareLines(j - 1) Then
        table(i * width + j) = table((i - 1) * width + j - 1) + 1
      Else
        Var up As Integer = table((i - 1) * width + j)
        Var left As Integer = table(i * width + j - 1)
        If up >= left Then
          table(i * width + j) = up
        Else
          table(i * width + j) = left
        End If
      End If
    Next
  Next

  ' Walk back from the last entry, emitting ranges from the end.
  Var emitted() As DiffRange
  Var i As Integer = n
  Var j As Integer = m
  While i > 0 Or j > 0
    Var dr As New DiffRange
    If i > 0 And j > 0 And baseLines(i - 1) = compareLines(j - 1) Then
      dr.ChangeType = ChangeTypes.Unchanged
      dr.LineStart = i
      dr.LineCompare = j
      dr.Text = baseLines(i - 1)
      i = i - 1
      j = j - 1
    ElseIf j > 0 And (i = 0 Or table(i * width + j - 1) >= table((i - 1) * width + j)) Then
      dr.ChangeType = ChangeTypes.Added
      dr.LineStart = 0
      dr.LineCompare = j
      dr.Text = compareLines(j - 1)
      j = j - 1
    Else
      dr.ChangeType = ChangeTypes.Removed
      dr.LineStart = i
      dr.LineCompare = 0
      dr.Text = baseLines(i - 1)
      i = i - 1
    End If
    ' Neighbouring changes of one kind make one range.
    If emitted.Count > 0 Then
      Var previous As DiffRange = emitted(emitted.LastIndex)
      If previous.ChangeType = dr.ChangeType And dr.ChangeType <> ChangeTypes.Unchanged Then
        previous.Text = dr.Text + EndOfLine + previous.Text
        previous.LineStart = dr.LineStart
        previous.LineCompare = dr.LineCompare
        Continue
      End If
    End If
    emitted.Add(dr)
  Wend

  ' Document order.
  For r As Integer = emitted.LastIndex DownTo 0
    diffs.Add(emitted(r))
  Next

  ' A removal directly followed by an addition is one replacement.
  Var k As Integer = 0
  While k < diffs.LastIndex
    If diffs(k).ChangeType = ChangeTypes.Removed And diffs(k + 1).ChangeType = ChangeTypes.Added Then
      diffs(k).ChangeType = ChangeTypes.Replaced
      diffs(k).LineCompare = diffs(k + 1).LineCompare
      diffs(k).TextCompare = diffs(k + 1).Text
      diffs.RemoveAt(k + 1)
    End If
    k = k + 1
  Wend
End Sub)LISTING";
  // The returned string holds its own copy of the characters, so a caller may change it without
  // touching the literal.
  return QString::fromUtf8(text);
}

// clang-format on

// The base with the four edits the header names, so the two can never
// drift apart anywhere else.
QString windowProDiffVIewer::SampleCompareText() {
  // A split keeps empty pieces by default, so blank listing lines count too and line n sits at
  // index n - 1. Skipping them would shift the indices after them.
  QStringList lines = SampleBaseText().split(QLatin1Char('\n'));
  lines[0] = QStringLiteral("Private Sub buildADiff()");
  // Takes out "dr.LineStart = 0" and puts it back after "diffs.Add(dr)", just before "Next". The
  // three lines between move up by one, while everything from index 14 on keeps its place, so the
  // indices 19 and 23 below are the same before and after the move.
  lines.move(10, 13);
  // The whole line is replaced, indent included, so the new text has to repeat what should stay
  // equal to the base.
  lines[19] = QStringLiteral("  Var baseALines() As String = TextBase.ToArray(EndOfLine)");
  lines[23] = QStringLiteral("  Var width As InAteger = m + 1");
  // The separator goes only between lines, so the copy ends without a line feed just as the base
  // does.
  return lines.join(QLatin1Char('\n'));
}
